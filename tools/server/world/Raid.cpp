/*
 * Stages, plans and fights raids, with one battle report as the state they share. StageRaid puts
 * copies of the defender's buildings into the report, and LootOnOffer and PlanAssault read them
 * from there. PlanAssault hands its frames back without storing them, so they must be put into the
 * report before Fight, which replays the report's frames.
 */
#include "server/world/Raid.h"

#include "battle/BattleBuildings.h"
#include "battle/Replay.h"
#include "server/rules/Rulebook.h"
#include "server/world/Records.h"

namespace Velmor::Tarrowind::Server {
namespace {

using enum Data::UnitID;

struct Squad {
    Data::UnitID kind;
    int count;
};

/// By command center level, each filling the camps of that level, in the order in which it goes in.
const std::vector<std::vector<Squad>> armies{
    {{tiny, 2}, {mudclad, 6}, {scout, 6}},
    {{tiny, 2}, {mudclad, 5}, {wingshot, 1}, {scout, 7}},
    {{tiny, 4}, {cateran, 2}, {mudclad, 12}, {wingshot, 2}, {scout, 16}},
    {{pandarian, 5}, {cateran, 2}, {mudclad, 9}, {wingshot, 2}, {scout, 18}},
    {{pandarian, 8}, {cateran, 3}, {mudclad, 12}, {megadrone, 3}, {wingshot, 3}, {scout, 20}},
};

Resources ResourcesOf(const Sim::Resources& loot) {
    return {loot.gold, loot.power, loot.wood};
}

} // namespace

Data::BattleReport StageRaid(int64_t attacker, const Account& defender, Data::BattleType type) {
    Data::BattleReport raid{.attacker = attacker, .defender = defender.id, .type = type};
    // Taken at the time up to which the defender has been advanced. PublicRecord leaves out
    // buildings of level 0, so they are not fought over.
    const auto player = PublicRecord(defender, type, defender.advancedTo);
    for (const Sim::Building& placed : Data::BuildingsToBattleBuildings(player->buildings, type))
        raid.buildings.push_back(std::make_shared<Data::Building>(*placed.building));
    return raid;
}

std::vector<Data::BattleStartBuildingData> LootOnOffer(const Data::BattleReport& raid) {
    std::vector<Data::BattleStartBuildingData> storages;
    for (const Sim::Building& it : Sim::WithLoot(raid.buildings, Sim::CommandCenterLevel(raid.buildings)))
        if (it.holdsLoot())
            storages.push_back(
                {it.building->id, it.id(), it.lootStorage.gold, it.lootStorage.power, it.lootStorage.wood});
    return storages;
}

// The level must be from 1 to 5, one for each row of `armies`, or at() throws. The raid needs at
// least one building, as an empty list has no minimum.
std::vector<Data::BattleFrame> PlanAssault(int level, const Data::BattleReport& raid) {
    constexpr int framesBetweenUnits = 4;
    constexpr int distance = 3;
    constexpr int frontWidth = 11;

    const Data::Building& outermost = *std::ranges::min(raid.buildings, {}, &Data::Building::x);
    // Three cells to the left of the leftmost building, counted in the battle grid, but not below
    // 0.
    const int x = std::max(0, outermost.x - Data::battleGridOffset - distance);
    const int unitLevel = Data::GetBuildingLimits(level, Data::BuildingID::warforge) ? 2 : 1;
    std::vector<Data::BattleFrame> frames;
    int number = 0;
    for (const auto& [kind, count] : armies.at(level - 1)) {
        for (int i = 0; i < count; ++i) {
            auto unit = std::make_shared<Data::Unit>(Rules().units(kind, unitLevel).specimen);
            unit->databaseID = ++number;
            // 3 and 11 share no factor, so eleven units in succession land on eleven different
            // rows: units 1 to 4 are offset by 3, 6, 9 and 1.
            const int y = (Data::gridSize - frontWidth) / 2 + number * distance % frontWidth;
            frames.push_back({.frame = number * framesBetweenUnits, .units = {{number, x, y, unit}}});
        }
    }
    return frames;
}

FoughtRaid Fight(const Data::BattleReport& raid, std::optional<int> lastFrame, std::pair<int, int> stakes) {
    Battle battle;
    InitializeFromReport(battle, raid);
    std::tie(battle.winTrophies, battle.loseTrophies) = stakes;

    const int lastDeployment = raid.frames.empty() ? 0 : raid.frames.back().frame;
    // Without a last frame, the battle also runs on while deployments are outstanding, so that a
    // lull in which CanBattleGoOn is false does not cut off the later units.
    const auto goesOn = [&] {
        if (lastFrame)
            return battle.frameCount() < *lastFrame;
        return battle.CanBattleGoOn() || (battle.frameCount() < lastDeployment && !battle.complete());
    };
    while (goesOn() && !battle.timeUp())
        ReplayFrame(battle, raid);

    FoughtRaid fought{{battle.stars(), battle.GetTrophies(), battle.unitsDeployed(), battle.frameCount(),
                       ResourcesOf(battle.GetlootedResources().looted)}};
    for (const Sim::Building& building : battle.buildings())
        if (building.holdsLoot())
            fought.lootByBuilding[building.id()] = ResourcesOf(building.looted);
    return fought;
}

} // namespace Velmor::Tarrowind::Server
