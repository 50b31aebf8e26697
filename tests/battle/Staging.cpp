/*
 * Makes the parts from which battle tests are staged and records what happens in them. Fighters,
 * spells and buildings are filled in from the few values a test names, and Base turns its records
 * into the buildings of a simulation. Journal hands out callbacks that write each event down as a
 * line of text, which tests then pick out by prefix. Those callbacks hold a pointer to the
 * journal, so it must stay in place for as long as they can be called.
 */
#include "Staging.h"

#include "battle/BattleBuildings.h"

namespace Velmor::Tarrowind::Staging {

namespace {

// Copies the values that units, heroes and gloom fiends hold under the same names. The ranged
// speed is left to the callers, because a gloom fiend keeps it as projectileSpeed.
template <class Record>
std::shared_ptr<Record> Fitted(Record record, const Fighter& fighter) {
    record.health = fighter.health;
    record.moveSpeed = fighter.moveSpeed;
    record.attackSpeed = fighter.attackSpeed;
    record.attackRange = fighter.attackRange;
    record.damage = fighter.damage;
    record.splashRange = fighter.splashRange;
    record.priority = fighter.priority;
    record.movement = fighter.movement;
    record.priorityMultiplier = fighter.priorityMultiplier;
    return Shared(record);
}

} // namespace

// The caller's number goes into databaseID, as id holds the kind of unit. For a gloom fiend the
// number is the id itself.
std::shared_ptr<Data::Unit> MakeUnit(int64_t id, Fighter fighter, Data::UnitID kind) {
    return Fitted(Data::Unit{.id = kind, .databaseID = id, .rangedSpeed = fighter.rangedSpeed}, fighter);
}

std::shared_ptr<Data::Hero> MakeHero(int64_t id, Fighter fighter) {
    return Fitted(Data::Hero{.databaseID = id, .rangedSpeed = fighter.rangedSpeed}, fighter);
}

std::shared_ptr<Data::GloomFiend> MakeGloomFiend(int64_t id, Fighter fighter, double share) {
    return Fitted(Data::GloomFiend{.id = id, .projectileSpeed = fighter.rangedSpeed, .percentage = share}, fighter);
}

std::shared_ptr<Data::Spell> MakeSpell(SpellID kind, float radius, int32_t pulses, float value, float value2) {
    const Data::ServerSpell rules{
        .radius = radius, .pulsesCount = pulses, .pulsesDuration = 1, .pulsesValue = value, .pulsesValue2 = value2};
    return Shared(Data::Spell{.id = kind, .server = Shared(rules)});
}

// The number is worked out before the record joins the list, so the first building gets 1. The
// returned reference is to the shared record rather than to a slot in the list, and stays valid
// when more buildings are added.
Data::Building& Base::Add(BuildingID kind, int32_t x, int32_t y, int32_t side) {
    return *_records.emplace_back(Shared(Data::Building{.id = kind,
                                                        .level = 1,
                                                        .databaseID = std::ssize(_records) + 1,
                                                        .x = x + Data::battleGridOffset,
                                                        .y = y + Data::battleGridOffset,
                                                        .columns = side,
                                                        .rows = side}));
}

Data::Building& Base::AddDefence(int32_t x, int32_t y, float radius) {
    Data::Building& defence = Add(BuildingID::blaster, x, y);
    defence.targetType = Data::BuildingTargetType::all;
    defence.radius = radius;
    defence.speed = 1;
    defence.damage = 10;
    defence.rangedSpeed = 0;
    return defence;
}

// Keeps the cells whose larger distance from the centre equals the reach: 8 cells for a reach of
// 1, 16 for 2. Each takes the next number, so after one building and a ring of reach 2 the next
// building is number 18.
void Base::Enclose(int32_t x, int32_t y, int32_t reach, BuildingID kind) {
    for (int32_t dx = -reach; dx <= reach; ++dx)
        for (int32_t dy = -reach; dy <= reach; ++dy)
            if (std::max(std::abs(dx), std::abs(dy)) == reach)
                Add(kind, x + dx, y + dy);
}

std::vector<Sim::Building> Base::Build() const {
    return Sim::WithLoot(_records, 1);
}

Sim::MoverCallbacks Journal::Mover() {
    // The formats are checked only when a callback runs, so each needs no more placeholders than
    // its types supply; otherwise fmt throws in the middle of the battle.
    return {.spawned = Line<int64_t>("spawn {}"),
            .attack = Attack(),
            .die = Line<int64_t>("die {}"),
            .damage = Line<int64_t, float>("damage {} {}"),
            .heal = Line<int64_t, float>("heal {} {}"),
            .target = Line<int64_t>("target {}")};
}

Sim::BuildingCallbacks Journal::Buildings() {
    return {.attack = Attack(),
            .destroy = Line<int64_t, double>("destroy {} {}"),
            .damage = Line<int64_t, float>("dent {} {}"),
            .star = Line<>("star")};
}

Sim::AttackCallback Journal::Attack() {
    return [this](int64_t id, int64_t target, TargetType type) {
        // Indexed by the number of the target type, so the names must keep the order of that enum:
        // 2 gives "hero". A value past the last name makes at() throw.
        constexpr std::array kinds{"unit", "building", "hero", "opHero", "gloomFiend"};
        _lines.push_back(fmt::format("attack {} {} {}", id, kinds.at(static_cast<size_t>(type)), target));
    };
}

// Lines keep the order in which they were written. A prefix is not a whole word: "die 1" also
// finds "die 12", and an empty one finds everything.
std::vector<std::string> Journal::operator[](std::string_view prefix) const {
    std::vector<std::string> lines;
    std::ranges::copy_if(_lines, std::back_inserter(lines), [&](const auto& line) { return line.starts_with(prefix); });
    return lines;
}

void Play(Simulation& simulation, int frames) {
    while (frames-- > 0)
        simulation.ExecuteFrame();
}

} // namespace Velmor::Tarrowind::Staging
