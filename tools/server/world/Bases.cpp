/*
 * Builds the bases of people and computer players from the maps. `FoundAccount` raises a person's
 * base once, in the world's own account and with ids from the world's counter. `Visit` raises a
 * computer player's base anew on a copy, with ids and dice that start from the account's id. The
 * order of the throws is therefore part of the result: one more or one fewer changes what is drawn
 * after it in a computer player's base.
 */
#include "server/world/Bases.h"

#include "data/Rules.h"
#include "server/model/Timers.h"
#include "server/model/World.h"
#include "server/rules/Rulebook.h"
#include "server/world/Dice.h"
#include "server/world/Raid.h"

namespace Velmor::Tarrowind::Server {
namespace {

using enum Data::BuildingID;
using Data::UnitID;

constexpr Resources newcomerStock{.gold = 2000, .power = 2000, .gems = 500};

/// Calls `levelOf(kind)` for the level of each building. The ids follow `lastID`.
std::vector<Structure> Raise(const std::string& map, int64_t& lastID, auto levelOf) {
    std::vector<Structure> buildings;
    // `lastID` goes up through the reference, so the caller's next id follows the last building's.
    for (const auto& [kind, cell] : MapNamed(map))
        buildings.push_back({.id = ++lastID, .kind = kind, .level = levelOf(kind), .cell = cell});
    return buildings;
}

int AnyLook(Data::BuildingID kind, Dice& dice) {
    return dice.Between(1, Rules().buildings.HighestLevel(kind));
}

/// The bases that the server raises stop at level 5, which leaves the grand levels for a person to earn.
/// Barracks go on, since their level unlocks the units.
int HighestRaisedLevel(Data::BuildingID kind) {
    constexpr int ceiling = 5;
    const int highest = Rules().buildings.HighestLevel(kind);
    // A kind with 8 levels stops at 5 and one with 3 at 3, while barracks with 8 reach 8.
    return kind == barracks || IsOrnament(kind) ? highest : std::min(highest, ceiling);
}

void FillProducers(Account& account, int percent) {
    for (Structure& building : account.buildings)
        if (const Resource product = ProductOf(building.kind))
            building.produce = building.rule().capacity().*product * percent / 100;
}

void AddCampaignAreas(World& world, Account& account) {
    using enum Data::GloomFiendID;
    constexpr std::array tenants{funguls, drebbler, prowler, campaignBoss};

    for (const auto& campaign : Rules().published.campaigns) {
        const int area = static_cast<int>(campaign->id);
        // Seeded with the area, so its obstacles look the same for each account.
        Dice dice(area);
        int houses = 0;
        const auto levelOf = [&](Data::BuildingID kind) {
            // A house's level is its number in reading order, and later picks its tenant: the
            // first gets level 1 and funguls, the fourth campaignBoss. A fifth would make
            // `tenants.at` throw.
            return kind == gloomfiendhouse ? ++houses : IsObstacle(kind) ? AnyLook(kind, dice) : 1;
        };
        for (Structure& building : Raise(fmt::format("campaign{}", area), world.lastID, levelOf)) {
            building.area = area;
            if (building.kind == gloomfiendhouse)
                account.fiends.push_back({world.NewID(), tenants.at(building.level - 1), area, building.id});
            account.campaignBuildings.push_back(building);
        }
    }
}

void RaiseVeteranBase(World& world, Account& account) {
    std::map<Data::BuildingID, int> raised;
    account.buildings = Raise("veteran", world.lastID, [&](Data::BuildingID kind) {
        const int highest = HighestRaisedLevel(kind);
        const int number = raised[kind]++;
        if (IsOrnament(kind))
            return 1 + number % highest;
        // Buildings of one kind alternate: with a highest level of 5, they get 5, 4, 5, 4. Walls
        // all get 4.
        const bool hasUpgradeLeft = kind == wall || (number % 2 == 1 && highest > 1);
        return hasUpgradeLeft ? highest - 1 : highest;
    });

    // The trees, the nuke and the last walls are left for the war layout editor.
    constexpr int unplacedWalls = 3;
    int wallsLeft = raised[wall];
    for (Structure& building : account.buildings) {
        // The count goes down at walls only, because `&&` skips it for other kinds. Of 10 walls,
        // the eighth finds 3 left and is the first to stay unplaced.
        const bool isLastWall = building.kind == wall && wallsLeft-- <= unplacedWalls;
        if (building.kind != decore_tree && building.kind != nuke && !isLastWall)
            building.warCell = building.cell;
    }
}

void MakeVeteran(World& world, Account& account) {
    RaiseVeteranBase(world, account);
    FillProducers(account, 50);
    account.stock = account.Capacity();
    // Has to follow the copy of the capacity, which replaces the whole stock, gems included.
    account.stock.gems = 5000;
    account.trophies = 1250;
    account.level = 32;
    account.xp = 900;

    const std::map<UnitID, int> squads{
        {UnitID::mudclad, 6}, {UnitID::scout, 6}, {UnitID::cateran, 2}, {UnitID::pandarian, 2}};
    for (const UnitID kind : Data::valuesOf<UnitID>)
        for (int i = 0; i < (squads.contains(kind) ? squads.at(kind) : 1); ++i)
            account.units.push_back({.id = world.NewID(), .kind = kind, .ready = true});
    for (const Data::SpellID kind : Data::valuesOf<Data::SpellID>)
        account.spells.push_back({.id = world.NewID(), .kind = kind, .ready = true});
    account.hero = Champion{world.NewID(), Data::HeroID::sylvia};
    account.studies = {{world.NewID(), Data::ResearchType::unit, "mudclad", 3},
                       {world.NewID(), Data::ResearchType::unit, "pandarian", 2},
                       {world.NewID(), Data::ResearchType::spell, "zap", 2},
                       {world.NewID(), Data::ResearchType::hero, "sylvia", 5}};
}

/// So that there is a replay to watch from the start. It costs the account nothing.
void AddPastAttack(World& world, const Account& account, DateTime now) {
    const int level = account.commandCenterLevel();
    const auto& accounts = world.accounts.all();
    // The rival is the first computer player whose level equals that of the account's command
    // center. In a world without one there is no report, so the computer players have to be added
    // before people are.
    const auto rival = std::ranges::find(accounts, level, [](const auto& it) { return it.second.computerLevel; });
    if (rival == accounts.end())
        return;
    Data::BattleReport replay = StageRaid(rival->first, account, Data::BattleType::normal);
    replay.frames = PlanAssault(level, replay);
    world.reports.Add({.id = world.NewID(),
                       .attacker = rival->first,
                       .defender = account.id,
                       .time = now - std::chrono::hours(2),
                       .replay = std::move(replay)});
}

/// One of the eight ways to turn and mirror a base.
Cell Turned(const Structure& building, int way) {
    // The last corner at which the footprint still fits, so a mirrored corner is again the one
    // with the lowest x and y. On a grid of 40, say, a building of size 3 at x 5 moves to 37 - 5 =
    // 32.
    const int farthest = Data::gridSize - Rules().Footprint(building.kind);
    const int x = way & 1 ? farthest - building.cell.x : building.cell.x;
    const int y = way & 2 ? farthest - building.cell.y : building.cell.y;
    return way & 4 ? Cell{y, x} : Cell{x, y};
}

/// At most what the command center allows, and no more than one level less.
int PlausibleLevel(Data::BuildingID kind, int commandCenterLevel, Dice& dice) {
    if (kind == commandcenter)
        return commandCenterLevel;
    if (IsObstacle(kind) || IsOrnament(kind))
        return AnyLook(kind, dice);
    const int allowed = Data::GetBuildingLimits(commandCenterLevel, kind).value().maxLevel;
    // An allowed level of 1 may drop to 0, which the clamp lifts back to 1; an allowed 8 gives 7
    // or 8, which it lowers to 5 for a kind that stops there.
    return std::clamp(allowed - dice.Between(0, 1), 1, HighestRaisedLevel(kind));
}

void RaiseComputerBase(Account& account) {
    constexpr int64_t firstBuildingID = 1'000'000'000;
    constexpr int64_t idsForEachBase = 1000;
    constexpr int firstLevelWithHeroes = 4;

    Dice dice(account.id);
    // Each base has 1000 ids to itself: account 12 counts from 1000012001. Buildings, hero and
    // study together must not need more, or they run into the next account's ids.
    int64_t lastID = firstBuildingID + account.id * idsForEachBase;
    const int level = account.computerLevel;
    const bool isTutorial = account.id == tutorialOpponentID;
    // Thrown once, so that all the walls of a base share a level.
    const int wallLevel = level > 1 ? PlausibleLevel(wall, level, dice) : 1;
    const auto levelOf = [&](Data::BuildingID kind) {
        if (isTutorial)
            return IsObstacle(kind) ? AnyLook(kind, dice) : 1;
        return kind == wall ? wallLevel : PlausibleLevel(kind, level, dice);
    };
    account.buildings = Raise(isTutorial ? "tutorial" : fmt::format("level{}", level), lastID, levelOf);

    const int homeWay = isTutorial ? 0 : dice.Between(0, 7);
    // XOR with a number from 1 to 7 flips at least one bit, so the war base never lies the same
    // way as the home base: 5 ^ 3 is 6.
    const int warWay = homeWay ^ dice.Between(1, 7);
    for (Structure& building : account.buildings) {
        // The war cell comes first, since the next line overwrites the cell it is turned from.
        building.warCell = Turned(building, warWay);
        building.cell = Turned(building, homeWay);
    }

    const Resources capacity = account.Capacity();
    for (const Resource resource : {&Resources::gold, &Resources::power, &Resources::wood})
        account.stock.*resource = capacity.*resource * dice.Between(35, 80) / 100;
    FillProducers(account, dice.Between(15, 60));

    if (level >= firstLevelWithHeroes && dice.Between(1, 4) == 1) {
        account.hero = Champion{++lastID, Data::HeroID::sylvia};
        account.studies = {{++lastID, Data::ResearchType::hero, "sylvia", level}};
    }
}

} // namespace

Account& FoundAccount(World& world, Start start, std::string name, DateTime now) {
    Account& account = world.accounts.Add({.id = world.NewID(), .name = std::move(name), .advancedTo = now});
    if (start == Start::veteran) {
        MakeVeteran(world, account);
    } else {
        account.buildings = Raise("new", world.lastID, [](Data::BuildingID) { return 1; });
        account.stock = newcomerStock;
    }
    AddCampaignAreas(world, account);
    // Comes after the base is raised, because the raid is staged on it.
    AddPastAttack(world, account, now);
    return account;
}

Account Visit(const Account& account, DateTime now) {
    Account visited = account;
    if (visited.isComputer())
        RaiseComputerBase(visited);
    else
        Advance(visited, now);
    return visited;
}

} // namespace Velmor::Tarrowind::Server
