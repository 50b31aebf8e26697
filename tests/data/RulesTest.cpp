/*
 * Pins the numbers of the game's rules: prices, experience, loot, unlocking, trophies and building
 * limits. Most cases sit on either side of a step or beyond the end of a table, where a changed
 * comparison would show first.
 */
#include "data/Rules.h"

#include <gtest/gtest.h>

namespace Velmor::Tarrowind::Data {
namespace {

using std::pair;

TEST(Rules, GemsToFinishAtOnce) {
    // The pairs mark the steps: 246 seconds still cost 1 gem and 247 cost 2. Past a day the price
    // jumps, from 240 at 86400 seconds to 260 one second later.
    const pair<int, int> cases[] = {{-5, 0},    {0, 0},     {60, 1},    {246, 1},     {247, 2},     {1800, 10},
                                    {3600, 20}, {3601, 20}, {7200, 29}, {86400, 240}, {86401, 260}, {172800, 383}};
    for (const auto& [seconds, gems] : cases)
        EXPECT_EQ(GetInstantBuildRequiredGems(seconds), gems) << seconds;
}

TEST(Rules, TotalExperienceIsTheSumOfTheLevels) {
    // The step adds what the level just checked requires and then moves on, so the total for a
    // level leaves out that level's own requirement, and level 1 starts at 0.
    for (int level = 1, total = 0; level <= 400; total += GetNexLevelRequiredXp(level++))
        ASSERT_EQ(GetTotalXpEarned(level), total) << level;
    EXPECT_EQ(GetTotalXpEarned(300), 4410530);
    EXPECT_EQ(GetNexLevelRequiredXp(INT32_MAX), INT32_MAX);
}

TEST(Rules, TablesHaveAFixedAnswerBeyondTheirEnds) {
    EXPECT_EQ(GetClanNexLevelRequiredXp(51), 71000);
    // Past the last entry the answer is a huge number rather than an error, and the same goes for
    // a search cost at level 0.
    EXPECT_EQ(GetClanNexLevelRequiredXp(52), 99999999);
    EXPECT_EQ(GetBattleSearchCost(15), 10000);
    EXPECT_EQ(GetBattleSearchCost(0), 999999);
    EXPECT_EQ(GetGemsPack(GemsPack::gem_videoAd), 5);
    EXPECT_EQ(GetGemsPack(GemsPack{-1}), 0);
    EXPECT_EQ(GetStorageGoldAndPowerLoot(7, 1000), 180);
    EXPECT_EQ(GetStorageGoldAndPowerLoot(11, 1000), 100);
    EXPECT_EQ(GetStorageWoodLoot(9, 1000), 50);
    EXPECT_EQ(GetStorageWoodLoot(10, 1000), 40);
    // 75% of 999 is 749.25, and the fraction is dropped.
    EXPECT_EQ(GetMinesWoodLoot(1, 999), 749);
}

TEST(Rules, WhatEachBuildingLevelUnlocks) {
    // The two numbers are separate levels and do not stand in for each other: the megadrone needs
    // 7 in the first, and 9 in the second does not help. The grenadier is unlocked by the second
    // alone.
    EXPECT_TRUE(IsUnitUnlocked(UnitID::megadrone, 7, 0));
    EXPECT_FALSE(IsUnitUnlocked(UnitID::megadrone, 6, 9));
    EXPECT_TRUE(IsUnitUnlocked(UnitID::grenadier, 0, 1));
    EXPECT_FALSE(IsUnitUnlocked(UnitID::turtletank, 99, 4));
    EXPECT_FALSE(IsUnitUnlocked(UnitID{12}, 99, 99));
    EXPECT_FALSE(IsSpellUnlocked(SpellID::clone, 4, 9));
    EXPECT_TRUE(IsSpellUnlocked(SpellID::clone, 5, 0));
}

TEST(Rules, Trophies) {
    EXPECT_EQ(GetBattleTrophies(1000, 1000), pair(30, 20));
    EXPECT_EQ(GetBattleTrophies(1000, 1200), pair(39, 14));
    EXPECT_EQ(GetBattleTrophies(2000, 1000), pair(2, 51));
    EXPECT_EQ(GetBattleTrophies(1000, 2000), pair(76, 1));
    // The difference of these two does not fit into 32 bits. The result has to be the same 2 as
    // for 2000 against 1000.
    EXPECT_EQ(GetBattleTrophies(INT32_MAX, INT32_MIN).first, 2);

    EXPECT_EQ(GetWarTrophies(1000, 1200, 10, 5, 15), pair(20, -20));
    EXPECT_EQ(GetWarTrophies(1000, 1200, 5, 10, 15), pair(-13, 13));
    // A tie costs both sides 5, while otherwise one side gains what the other loses. With 0 as the
    // last argument nothing changes hands.
    EXPECT_EQ(GetWarTrophies(1000, 1000, 3, 3, 15), pair(-5, -5));
    EXPECT_EQ(GetWarTrophies(1000, 1200, 10, 5, 0), pair(0, 0));
}

TEST(Rules, WarExperienceAgainstAnEnemyWithoutStars) {
    EXPECT_EQ(GetClanWarGainedXP(6, 10, 15, false), 35);
    // An enemy with 0 stars must still give a definite number.
    EXPECT_EQ(GetClanWarGainedXP(1, 0, 15, false), 85);
    EXPECT_EQ(GetClanWarGainedXP(0, 0, 15, true), 10);
}

TEST(Rules, GemsForResourcesRoundUpAndNeverOverflow) {
    EXPECT_EQ(GetResourceGemCost(-1, -1, -1), 0);
    // The amounts are added before rounding: 500 and 500 make one gem, where rounding each would
    // make two. A negative amount counts as 0: with -5 taken off, 1001 would cost 1 gem instead of
    // 2.
    EXPECT_EQ(GetResourceGemCost(500, 500, 0), 1);
    EXPECT_EQ(GetResourceGemCost(1001, -5, 0), 2);
    EXPECT_EQ(GetResourceGemCost(2500, 0, 3), 3);
    // The sum is 4294967294, more than 32 bits with a sign can hold; a thousandth of it, rounded
    // up, is the answer.
    EXPECT_EQ(GetResourceGemCost(INT32_MAX, INT32_MAX, 0), 4294968);
}

TEST(Rules, BuildingLimits) {
    for (const auto& [level, kinds] : {pair(1, 10), {2, 15}, {3, 18}, {4, 18}, {5, 19}})
        EXPECT_EQ(GetTownHallLimits(level).value().buildings.value().size(), kinds);
    // Level 0 has an entry but no list of buildings, while level 6 has no entry at all. Callers
    // have to check both.
    EXPECT_FALSE(GetTownHallLimits(0).value().buildings);
    EXPECT_FALSE(GetTownHallLimits(6));

    EXPECT_EQ(GetBuildingLimits(5, "wall").value().count, 100);
    EXPECT_EQ(GetBuildingLimits(5, BuildingID::wall).value().maxLevel, 5);
    // Names must match in case too, so "Wall" finds nothing.
    for (const auto& [level, kind] : {pair(0, "wall"), {1, "wall"}, {6, "wall"}, {3, "factory"}, {5, "Wall"}})
        EXPECT_FALSE(GetBuildingLimits(level, kind)) << level << kind;
}

} // namespace
} // namespace Velmor::Tarrowind::Data
