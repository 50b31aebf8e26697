/*
 * Plays whole battles in the simulation to check that the game's tables leave each level winnable
 * but not trivial. Every check takes a computer player's base or a newcomer's campaign, sends in
 * an army or waves of gloomfiends, and looks only at who is left standing. The raids go through
 * Server::Fight in one call, while the two helper functions drive a battle frame by frame until a
 * side falls or a frame limit is reached. Most checks come in pairs: a strong setup has to succeed
 * and a weakened copy of it has to fail.
 */
#include "battle/BattleBuildings.h"
#include "battle/GloomfiendsDefenseCompaign.h"
#include "battle/PVEAttackBattle.h"
#include "data/Rules.h"
#include "server/ServerTest.h"
#include "server/rules/Rulebook.h"
#include "server/world/Raid.h"

namespace Testing {
namespace {

using Data::GloomFiendID;
using Server::Rules;

constexpr int framesInASecond = 20;
// Also the stride between two bases of the same level in the account list.
constexpr int levels = 5;

class Balance : public NewcomerTest, public testing::WithParamInterface<int> {
protected:
    int level() const { return GetParam(); }

    /// One of the computer players' bases of this level.
    Data::BattleReport Base(int number) {
        // Computer accounts cycle through the levels, so level 2 with number 1 is account 2 + 1 *
        // 5 = 7. The expectation below guards this numbering.
        const Server::Account base = Server::Visit(server.world().accounts[level() + number * levels], testEpoch);
        EXPECT_EQ(base.computerLevel, level());
        return Server::StageRaid(0, base, Data::BattleType::normal);
    }
};

// Copies the published row into a fresh fiend at full health. The initialiser is positional, so it
// has to follow the field order of Data::GloomFiend.
std::shared_ptr<Data::GloomFiend> Fiend(GloomFiendID kind, int level, int64_t id) {
    for (const auto& row : Rules().published.serverGloomFiends)
        if (row->global_id == kind && row->level == level)
            return std::make_shared<Data::GloomFiend>(
                Data::GloomFiend{id, kind, level, row->health, 0, 0, 0, row->moveSpeed, row->projectileSpeed,
                                 row->attackSpeed, row->attackRange, row->damage, row->splashRange, row->priority,
                                 row->movement, row->priorityMultiplier});
    throw std::out_of_range("The table has no such gloomfiend.");
}

using RaidBalance = Balance;

TEST_P(RaidBalance, ASensibleArmyWinsAndTheSameArmyTrickledInLoses) {
    for (int number = 0; number < 3; ++number) {
        Data::BattleReport raid = Base(number);
        raid.frames = Server::PlanAssault(level(), raid);
        EXPECT_GE(Server::Fight(raid, std::nullopt, {}).outcome.stars, 2) << "base " << number;

        // The fragile ones first, one by one over the whole battle.
        std::ranges::reverse(raid.frames);
        // Multiplying before dividing keeps the spacing even: four frames start at 0, 1/4, 1/2 and
        // 3/4 of the battle, plus one because numbering starts at 1.
        for (int i = 0; i < std::ssize(raid.frames); ++i)
            raid.frames[i].frame = 1 + i * Data::battleDuration * framesInASecond / std::ssize(raid.frames);
        EXPECT_EQ(Server::Fight(raid, std::nullopt, {}).outcome.stars, 0) << "base " << number;
    }
}

INSTANTIATE_TEST_SUITE_P(Level, RaidBalance, testing::Range(1, levels + 1));

TEST_F(NewcomerTest, FiveMudcladsRazeTheTutorialsBaseWhereverTheyLand) {
    const Server::Account base = Server::Visit(server.world().accounts[Server::tutorialOpponentID], testEpoch);
    Data::BattleReport raid = Server::StageRaid(0, base, Data::BattleType::normal);
    const auto mudclad = std::make_shared<Data::Unit>(Rules().units(UnitID::mudclad, 1).specimen);
    for (const int x : {0, 14, 26, 44}) {
        for (const int y : {0, 14, 26, 44}) {
            // Assigning the frames anew keeps the previous landing out of this fight.
            raid.frames = {{1, std::vector<Data::BattleFrameUnit>(5, {1, x, y, mudclad})}};
            EXPECT_EQ(Server::Fight(raid, std::nullopt, {}).outcome.stars, 3) << x << ", " << y;
        }
    }
}

/// Whether the command center outlasts the waves, with no hero to help.
bool WithstandsWaves(const Data::List<Data::Building>& buildings, int level) {
    constexpr std::array<Server::Cell, 5> entrances{{{10, 0}, {45, 14}, {33, 45}, {0, 28}, {26, 0}}};
    GloomfiendsDefenseCompaign defence;
    defence.Initialize(Sim::WithLoot(buildings, level), {});
    int64_t sent = 0;
    for (const auto& wave : Rules().published.serverWaves) {
        if (wave->commandCenterLevel != level)
            continue;
        // The delay counts from the previous wave's arrival, not its defeat: 3 seconds are 60
        // frames in which earlier fiends fight on. The rows of a level must therefore be in order.
        for (int frame = 0; frame < wave->timeToSpawn * framesInASecond; ++frame)
            defence.ExecuteFrame();
        for (const auto& [kind, count] : {std::pair(GloomFiendID::funguls, wave->fungulsCount),
                                          {GloomFiendID::drebbler, wave->drebblerCount},
                                          {GloomFiendID::prowler, wave->prowlerCount},
                                          {GloomFiendID::boss, wave->bossCount}}) {
            for (int i = 0; i < count; ++i) {
                // The counter serves as both unique id and round robin. The first fiend gets id 1
                // and entrance 1, the fifth wraps to entrance 0.
                const auto [x, y] = entrances[++sent % entrances.size()];
                defence.AddGloomFiend(Fiend(kind, level, sent), x, y);
            }
        }
    }
    // The limit of 10,000 frames, or 500 seconds, ends a stalemate, and fiends still alive then
    // count as a failed defence.
    do
        defence.ExecuteFrame();
    while (defence.IsAliveGloomFiendsOnGrid() && !defence.townhallDestroyed() && defence.frameCount() < 10'000);
    return !defence.IsAliveGloomFiendsOnGrid() && !defence.townhallDestroyed();
}

using WaveBalance = Balance;

TEST_P(WaveBalance, AWellKeptBaseHoldsAndBlastersAloneDoOnlyInTheTutorial) {
    Data::List<Data::Building> buildings = Base(0).buildings;
    EXPECT_TRUE(WithstandsWaves(buildings, level()));
    // Harmless buildings stay, so the command center is still there to be defended.
    std::erase_if(buildings, [](const auto& it) {
        return it->id == BuildingID::wall || (it->damage > 0 && it->id != BuildingID::blaster);
    });
    const bool isTutorial = level() == 3;
    EXPECT_EQ(WithstandsWaves(buildings, level()), isTutorial);
}

INSTANTIATE_TEST_SUITE_P(Level, WaveBalance, testing::Range(3, levels + 1));

/// Whether the troops kill all the gloomfiends of an area, with no hero to help.
bool FreesArea(const Server::Account& account, int area, const std::vector<Data::BattleFrame>& troops) {
    PVEAttackBattle attack;
    // Areas count from 1, campaign numbers from 0.
    attack.Initialize({}, area - 1);
    // Each fiend starts at its house, and the area number doubles as the level of its table row.
    for (const Server::Fiend& fiend : account.fiends) {
        const Server::Cell house = Server::FindById(account.campaignBuildings, fiend.house)->cell;
        if (fiend.area == area)
            attack.AddGloomfiend(Fiend(fiend.kind, area, fiend.id), house.x, house.y);
    }
    // Everyone lands at once on the edge x = 0, whatever frame the plan gave them. Halving y keeps
    // the plan's spread, so 30 becomes 15.
    for (const Data::BattleFrame& frame : troops)
        attack.AddUnit(frame.units[0].unit, 0, frame.units[0].y / 2);
    do
        attack.ExecuteFrame();
    while (attack.IsAliveGloomfiendsOnGrid() && attack.IsAliveUnitsOnGrid() && attack.frameCount() < 5000);
    return !attack.IsAliveGloomfiendsOnGrid();
}

using CampaignBalance = Balance;

TEST_P(CampaignBalance, AnAreaFallsToAnArmyOfTheLevelThatOpensItButNotToAPatrol) {
    // Levels 2 and 4 open areas 1 and 2.
    const int area = level() / 2;
    std::vector<Data::BattleFrame> army = Server::PlanAssault(level(), Base(0));
    EXPECT_TRUE(FreesArea(me(), area, army));
    // Keeps the last quarter of the plan: of 40 frames, the final 10.
    army.erase(army.begin(), army.end() - army.size() / 4);
    EXPECT_FALSE(FreesArea(me(), area, army));
}

INSTANTIATE_TEST_SUITE_P(Level, CampaignBalance, testing::Values(2, 4));

} // namespace
} // namespace Testing
