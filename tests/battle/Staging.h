#pragma once

#include "battle/Simulation.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Velmor::Tarrowind::Staging {

using Data::BuildingID;
using Data::MoveType;
using Data::SpellID;
using Data::TargetPriority;
using Sim::TargetType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

template <class Record>
std::shared_ptr<Record> Shared(Record record) {
    return std::make_shared<Record>(std::move(record));
}

/// The values of a fighter that tests care about.
struct Fighter {
    int32_t health = 100;
    float moveSpeed = 2;
    float attackSpeed = 1;
    float attackRange = 1;
    float damage = 10;
    float splashRange = 0;
    float rangedSpeed = 0;
    TargetPriority priority = TargetPriority::all;
    MoveType movement = MoveType::ground;
    float priorityMultiplier = 1;
};

/// Stands where it is put, and does nothing.
inline constexpr Fighter dummy{.moveSpeed = 0, .attackRange = 0, .damage = 0, .priority = TargetPriority::none};

std::shared_ptr<Data::Unit> MakeUnit(int64_t id, Fighter fighter = {}, Data::UnitID kind = Data::UnitID::mudclad);
std::shared_ptr<Data::Hero> MakeHero(int64_t id, Fighter fighter = {});
std::shared_ptr<Data::GloomFiend> MakeGloomFiend(int64_t id, Fighter fighter = {}, double share = 0);
/// It lasts for `pulses` seconds.
std::shared_ptr<Data::Spell> MakeSpell(SpellID kind, float radius, int32_t pulses, float value = 0, float value2 = 0);

/// Buildings at home cells, numbered from 1 in the order in which they are added.
class Base {
public:
    Data::Building& Add(BuildingID kind, int32_t x, int32_t y, int32_t side = 1);
    /// Hits ground and air at once, for 10 a second.
    Data::Building& AddDefence(int32_t x, int32_t y, float radius);
    /// A square of walls, `reach` cells out from (x, y).
    void Enclose(int32_t x, int32_t y, int32_t reach, BuildingID kind = BuildingID::wall);

    std::vector<Sim::Building> Build() const;

private:
    Data::List<Data::Building> _records;
};

/// Writes callbacks down as lines such as "attack 1 hero 2".
class Journal {
public:
    Sim::MoverCallbacks Mover();
    Sim::BuildingCallbacks Buildings();

    /// The lines that begin with `prefix`.
    std::vector<std::string> operator[](std::string_view prefix) const;

private:
    template <class... Arguments>
    auto Line(const char* format) {
        return [this, format](Arguments... arguments) {
            _lines.push_back(fmt::format(fmt::runtime(format), arguments...));
        };
    }
    Sim::AttackCallback Attack();

    std::vector<std::string> _lines;
};

void Play(Simulation& simulation, int frames);

/// The same seeds in every run.
inline auto CountingSeeds(uint64_t first = 1) {
    return [next = first]() mutable { return next++; };
}

} // namespace Velmor::Tarrowind::Staging
