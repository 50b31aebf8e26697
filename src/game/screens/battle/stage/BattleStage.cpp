/*
 * Shows a running battle by giving the simulation's buildings and movers their actors on the grid.
 * Build must come first, as it sets the simulation and the grid that the other methods read.
 * Enter, PostHero and the Remove methods then change who is on the stage, and Refresh copies
 * movement, positions and health from the simulation to the actors. The simulation is held as
 * const, so this class reads its state but does not step it. Actors are found by kind and id, and
 * each keeps an index into the simulation's own list.
 */
#include "game/screens/battle/stage/BattleStage.h"

#include "battle/Simulation.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "game/screens/battle/stage/Framing.h"
#include "game/screens/battle/stage/Rehearsal.h"
#include "game/world/actors/BattleUnit.h"
#include "game/world/actors/GloomFiendUnit.h"
#include "game/world/actors/Hero.h"
#include "game/world/building/Building.h"
#include "game/world/building/BuildingPrefab.h"
#include "game/world/campaign/CampaignGrid.h"
#include "game/world/overlay/UI_Bar.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(BattleStage);

namespace {

/// From the portal's first cell to where its hero stands guard.
constexpr Vec2i heroPost{-1, 1};

/// Null for a kind without a template.
template <class Actor, class Record>
Ref<Actor> MakeActor(const Template& look, Ref<Object> parent, Vec2 position, int index, int64_t id,
                     const Record& record) {
    if (!look)
        return nullptr;
    const auto actor = look.Instantiate<Actor>(parent, position);
    // With the target at its own position, the actor has nowhere to go until Refresh sets another.
    actor->positionTarget = position;
    // The actor gets its own copy of the record, so its changes do not reach the simulation.
    actor->Initialize(index, id, std::make_shared<Record>(record));
    return actor;
}

// Shows the bar only for the wounded: 60 of 80 fills it to 0.75, and full health hides it.
void ShowHealth(const Ref<UI_Bar>& bar, float health, float full, Vec2 position) {
    if (!bar)
        return;
    SetActive(bar, health < full);
    if (health < full) {
        bar->bar->SetFill(health / full);
        bar->PlaceAt(position);
    }
}

} // namespace

void BattleStage::Describe(Fields& fields) {
    fields.Add(FIELDS(_healthBarTemplate, _foeHealthBarTemplate, _buildingHealthBarTemplate, _foeMark));
}

void BattleStage::Build(std::shared_ptr<const Simulation> simulation, Ref<IsoGrid> grid) {
    // Takes away the last battle before its simulation and grid are replaced.
    Clear();
    _simulation = std::move(simulation);
    _grid = std::move(grid);
    _grid->Clear();
    // Parent of the actors made later, so it has to exist before the first Enter or PostHero.
    _removables = Object::Create("Battlefield");
    RehearseBattle();

    for (int index = 0; index < std::ssize(_simulation->buildings()); ++index)
        RaiseBuilding(index);
    // Framing comes after the buildings have been raised on the grid.
    FrameBase(*_grid);
}

void BattleStage::RaiseBuilding(int index) {
    // The actor may change its record, which the simulation and the start payload must not see.
    const auto record = std::make_shared<Data::Building>(*_simulation->buildings()[index].building);
    // The simulation counts from the outer edge of the border, the grid from inside it. With a
    // border of 3, battle cell 10 would be grid cell 7.
    record->x -= Data::battleGridOffset;
    record->y -= Data::battleGridOffset;
    const auto prefab = GetBuildingPrefab(record->id);
    if (!prefab)
        return;

    const Ref<Building> building =
        prefab->Place(record, {record->x, record->y}, _grid->object().Get<CampaignGrid>(), true);
    building->healthBar = MakeBar(_buildingHealthBarTemplate);
    // The index is kept because this list can be shorter than the simulation's: kinds without a
    // prefab are left out, and fallen buildings are erased.
    _buildingsOnGrid.push_back({record->databaseID, index, building});
}

void BattleStage::Clear() {
    // The list is emptied before the buildings are destroyed, so no entry is left pointing at one.
    for (const BuildingOnGrid& entry : std::exchange(_buildingsOnGrid, {}))
        Destroy(entry.building);
    Destroy(_removables);
    _actors.clear();
}

// Makes the actor for a mover that the simulation already has. Null if there is no such mover or
// its kind has no template.
Ref<BattleActor> BattleStage::Enter(Kind kind, int64_t id) {
    const Sim::Mover* mover = _simulation->FindMover(kind, id);
    if (!mover)
        return nullptr;
    // The distance from the start of the kind's movers is the index by which Refresh finds this
    // mover again: the third one gets 2.
    const auto index = static_cast<int>(mover - _simulation->movers(kind).data());
    const Vec2 at = BattlePositionToWorldPosition(mover->positionOnGrid());

    Ref<BattleActor> actor;
    // A mover is told by which record it carries. With neither a unit nor a gloomfiend it must
    // have a hero, which is read without a check.
    if (const auto& unit = mover->unit) {
        actor = MakeActor<BattleUnit>(BattleUnit::TemplateOf(unit->id), _removables, at, index, id, *unit);
    } else if (const auto& fiend = mover->gloomFiend) {
        actor =
            MakeActor<GloomFiendUnit>(GloomFiendUnit::TemplateOf(fiend->globalID), _removables, at, index, id, *fiend);
    } else if (const auto hero =
                   MakeActor<Hero>(Hero::TemplateOf(mover->hero->id), _removables, at, index, id, *mover->hero)) {
        hero->isOp = kind == Kind::opHero;
        actor = hero;
    }
    if (actor)
        Admit(kind, actor);
    return actor;
}

// Puts a defending hero beside the portal before the simulation has a mover for it, and returns
// its id and cell for the caller to add. Gives nothing if the base has no portal or the hero no
// template.
std::optional<ItemToAdd> BattleStage::PostHero(Kind kind, const Data::Hero& record) {
    const Ref<Building> portal = _grid->getBuilding(Data::BuildingID::portal);
    if (!portal)
        return std::nullopt;
    // A portal whose first cell is (12, 8) puts its hero at (11, 9).
    const Vec2i cell = portal->footprint().first() + heroPost;
    const auto hero = MakeActor<Hero>(Hero::TemplateOf(record.id), _removables, _grid->CellToWorld(cell), 0,
                                      record.databaseID, record);
    if (!hero)
        return std::nullopt;
    hero->portal = portal;
    hero->isOp = hero->waitingToAttack = true;
    // Stored under kind and id, so a later Enter with the same pair replaces this actor.
    Admit(kind, hero);
    return ItemToAdd{record.databaseID, cell.x, cell.y};
}

void BattleStage::Admit(Kind kind, Ref<BattleActor> actor) {
    const bool isFoe = kind == Kind::opHero || kind == Kind::gloomFiend;
    actor->healthBar = MakeBar(isFoe ? _foeHealthBarTemplate : _healthBarTemplate);
    if (isFoe)
        _foeMark.Instantiate(&actor->object());
    // Stores the new actor and destroys the one that held the same key, so that no two stand for
    // one mover. For a new key the old value is null.
    Destroy(std::exchange(_actors[{kind, actor->databaseID()}], actor));
}

Ref<UI_Bar> BattleStage::MakeBar(const Template& look) {
    const auto bar = look.Instantiate<UI_Bar>(&object());
    // Hidden until ShowHealth finds its owner below full health.
    SetActive(bar, false);
    return bar;
}

void BattleStage::Remove(Kind kind, int64_t id) {
    // The actor is looked up through the map, so it must be destroyed before its key is erased.
    Destroy(FindActor(kind, id));
    _actors.erase({kind, id});
}

void BattleStage::RemoveBuilding(int64_t id) {
    if (const auto entry = std::ranges::find(_buildingsOnGrid, id, &BuildingOnGrid::id);
        entry != _buildingsOnGrid.end()) {
        Destroy(entry->building);
        // The entries that remain keep their index, since it counts in the simulation's list and
        // not in this one.
        _buildingsOnGrid.erase(entry);
    }
}

void BattleStage::Refresh() {
    for (const auto& [key, actor] : _actors) {
        // Looked up afresh on each call and not kept in the actor, so a list that has grown or
        // moved in memory does no harm.
        const std::span<const Sim::Mover> movers = _simulation->movers(key.first);
        // A hero at her post has yet to enter.
        if (!actor || actor->index() >= std::ssize(movers) || !movers[actor->index()].alive())
            continue;
        const Sim::Mover& mover = movers[actor->index()];
        actor->moving = mover.moving;
        // Only the target is set here, and the actor's own position is left to the actor.
        actor->positionTarget = BattlePositionToWorldPosition(mover.positionOnGrid());
        ShowHealth(actor->healthBar, mover.health, mover.stats.health, actor->topPoint());
    }
    for (const BuildingOnGrid& entry : _buildingsOnGrid) {
        const Sim::Building& building = _simulation->buildings()[entry.index];
        const auto full = static_cast<float>(building.building->health);
        // Untouched and fallen buildings are passed over, so their bars are not changed here.
        if (entry.building && building.alive() && building.health < full)
            ShowHealth(entry.building->healthBar, building.health, full, IsoGrid::GetEndPosition(*entry.building));
    }
}

// Stops movement and attacks and turns each actor to face straight down.
void BattleStage::Halt() {
    for (const Ref<BattleActor>& actor : _actors | std::views::values) {
        if (actor) {
            actor->moving = actor->attack = false;
            actor->SetLookDirection(actor->position() + Vec2(0, -1));
        }
    }
}

Ref<BattleActor> BattleStage::FindActor(Kind kind, int64_t id) const {
    const auto found = _actors.find({kind, id});
    return found == _actors.end() ? nullptr : found->second;
}

// Null also when the entry is there but its building is gone. The pointer leads into the list, so
// do not keep it past RemoveBuilding, Build or Clear.
const BattleStage::BuildingOnGrid* BattleStage::FindBuilding(int64_t id) const {
    const auto found = std::ranges::find(_buildingsOnGrid, id, &BuildingOnGrid::id);
    return found != _buildingsOnGrid.end() && found->building ? &*found : nullptr;
}

std::vector<Ref<BattleActor>> BattleStage::actors(Kind kind) const {
    std::vector<Ref<BattleActor>> result;
    for (const auto& [key, actor] : _actors)
        if (key.first == kind && actor)
            result.push_back(actor);
    return result;
}

Vec2 BattleStage::BattlePositionToWorldPosition(Sim::BattleVector2 position) const {
    return _grid->CellToWorld(Vec2(position.x, position.y));
}

} // namespace Velmor::Tarrowind
