/*
 * Syncs the home grid with the player's building records in an order that matters: place or update
 * the listed buildings, remove the rest, add builders and the hero, refresh, and count workers.
 * Data::isDataSynced parts a full restore from a later update: while it is false, Run also sets up
 * the path grid, assigns builders to sites already under construction and raises baseRestored. It
 * then stays true until something clears it.
 */
#include "game/screens/home/BaseRebuild.h"

#include "data/SharedState.h"
#include "game/common/Player.h"
#include "game/common/Tutorial.h"
#include "game/screens/home/HomeEvents.h"
#include "game/world/actors/Hero.h"
#include "game/world/building/Building.h"
#include "game/world/building/BuildingPrefab.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/walkers/BuilderManager.h"
#include "game/world/walkers/CharacterManager.h"

#include <spdlog/spdlog.h>

#include <unordered_set>

namespace Velmor::Tarrowind {

namespace {

using Data::BuildingID;

void SummonHero(Building& portal) {
    // Does nothing for a portal that has its hero, so that repeated runs do not summon her twice.
    if (portal.currentHero || Settings::GetInt(Tutorial::Key::heroSummoned) != 1)
        return;
    const auto& heroes = Player::instanse()->data->heroes;
    const auto record = std::ranges::find(heroes, Data::HeroID::sylvia, &Data::Hero::id);
    if (record == heroes.end())
        return;
    portal.currentHero = Hero::TemplateOf(Data::HeroID::sylvia).Instantiate<Hero>();
    portal.currentHero->data = *record;
    portal.currentHero->portal = &portal;
    portal.currentHero->InitializeHero(false, false);
}

/// Once all buildings stand, so that the builders and the hero find their way among them.
void Populate(const BuildGrid& grid) {
    BuilderManager& builders = *BuilderManager::instanse();
    for (const Ref<Building>& building : grid.buildings) {
        if (Player::inPVEDefense())
            break;
        if (building->id == BuildingID::workercabin && !building->currentBuilder)
            builders.addBuilder();
        else if (building->id == BuildingID::portal)
            SummonHero(*building);
    }
    // Only on a full restore: isDataSynced can still be false here because Run sets it after
    // Populate.
    for (const Ref<Building>& building : grid.buildings)
        if (!Data::isDataSynced && building->isBuilderCons() && !building->builderAssigned)
            builders.setBuilderForBuildinginAlreadyConstruction(*building);
}

void RemoveUnlisted(const BuildGrid& grid, const Data::List<Data::Building>& records) {
    std::unordered_set<int64_t> listed;
    for (const auto& record : records)
        listed.insert(record->databaseID);
    // Loops over a copy, since destroying a building may change grid.buildings.
    for (const Ref<Building>& building : std::vector(grid.buildings))
        if (!listed.contains(building->databaseID))
            Destroy(building);
}

Workers CountWorkers(const Data::List<Data::Building>& records) {
    Workers workers;
    for (const auto& record : records) {
        // A bool adds 0 or 1: three cabins and two sites, one of them with buildTime 0, give all 3
        // and busy 1.
        workers.all += record->id == BuildingID::workercabin;
        workers.busy += record->isConstructing && record->buildTime > 0;
    }
    return workers;
}

} // namespace

void BaseRebuild::Run(const Data::Player& player) {
    BuildGrid& grid = *BuildGrid::instanse();
    for (const auto& record : player.buildings)
        Sync(record);
    RemoveUnlisted(grid, player.buildings);
    if (!Data::isDataSynced)
        grid.InitializeAStarGrid();
    Populate(grid);
    // With the old count of workers: by the new one, the last free builder is already taken by the site that needs it.
    grid.RefreshBuildings();
    grid.workers = CountWorkers(player.buildings);

    // The flag is set whatever its old value was; the block runs only if it was false.
    if (!std::exchange(Data::isDataSynced, true)) {
        if (Tutorial::completed())
            CharacterManager::instanse()->instantiateCharacters();
        homeEvents.baseRestored.Raise();
    }
    ReportStorages();
}

// A record with neither a building on the grid nor a prefab is skipped, and sets no flag below.
void BaseRebuild::Sync(const std::shared_ptr<Data::Building>& record) {
    const Vec2i cell(record->x, record->y);
    Ref<Building> building = BuildGrid::instanse()->Identify(*record, cell);
    if (building)
        building->SetData(record);
    else if (const auto prefab = GetBuildingPrefab(record->id))
        building = prefab->Place(record, cell);
    else
        return;

    building->CreateWidgets();
    // These three only ever turn true and last as long as this object, so a mine seen in an
    // earlier run still counts.
    _mineBuilt |= record->id == BuildingID::mine;
    _vaultBuilt |= record->id == BuildingID::vault;
    _batteryBuilt |= record->id == BuildingID::battery;
}

void BaseRebuild::ReportStorages() const {
    // The event is raised again on each run for as long as the setting stays 1.
    if (_mineBuilt && _vaultBuilt && _batteryBuilt && Settings::GetInt(Tutorial::Key::buildStorages) == 1) {
        tutorial().BuildStorageComplete.Raise();
        spdlog::debug("BuildStorageComplete");
    }
}

} // namespace Velmor::Tarrowind
