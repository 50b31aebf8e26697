/*
 * Computes the game's costs, rewards, experience and unlock conditions from plain numbers. The
 * functions keep no state and can be called in any order. Those based on a level mostly read a
 * table through AtLevel, which supplies a fallback outside its range, while formulas that could
 * outgrow an int pass through Saturate. The loot functions combine both steps through Share.
 */
#include "data/Rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmor::Tarrowind::Data {

namespace {

/// Levels and amounts come from a peer, so formulas are computed wide and then held to what a record can carry.
int Saturate(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN needs its own test, since clamp would let it through and converting it to int is
    // undefined. Infinities are clamped to the limits.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// Levels count from 1, so level 1 reads entry 0. Zero, negative levels and levels past the end get
// `otherwise`.
template <class T, size_t size>
T AtLevel(const std::array<T, size>& table, int level, T otherwise) {
    return level >= 1 && level <= static_cast<int>(size) ? table[level - 1] : otherwise;
}

int Share(float storage, double share) {
    return Saturate(std::floor(storage * share));
}

double Distance(int a, int b) {
    // Subtracting as double keeps two ints of opposite sign and large size from overflowing.
    return std::abs(static_cast<double>(a) - b);
}

} // namespace

bool HasPermission(std::span<const ClanRank> ranks, int clanRank) {
    return std::ranges::find(ranks, static_cast<ClanRank>(clanRank)) != ranks.end();
}

bool IsHeroUnlocked(HeroID id, int townHallLevel) {
    return id == HeroID::sylvia && townHallLevel >= 1;
}

bool IsUnitUnlocked(UnitID id, int barracksLevel, int factoryLevel) {
    // The enum's order is the unlock order: mudclad (0) needs barracks level 1 and megadrone (6)
    // needs level 7.
    if (id >= UnitID::mudclad && id <= UnitID::megadrone)
        return barracksLevel > static_cast<int>(id);
    // Counting restarts for the factory: grenadier needs level 1 and turtletank, four places
    // later, level 5.
    if (id >= UnitID::grenadier && id <= UnitID::turtletank)
        return factoryLevel > static_cast<int>(id) - static_cast<int>(UnitID::grenadier);
    return false;
}

bool IsSpellUnlocked(SpellID id, int spellLab, int gloomLab) {
    switch (id) {
    case SpellID::zap: return spellLab >= 1;
    case SpellID::heal: return spellLab >= 2;
    case SpellID::clone: return spellLab >= 5;
    case SpellID::frenzy: return gloomLab >= 1;
    case SpellID::rotwood: return gloomLab >= 2;
    case SpellID::splinterblast: return gloomLab >= 3;
    }
    // Reached for a number that is no member of SpellID.
    return false;
}

int GetNexLevelRequiredXp(int currentLevel) {
    const double level = currentLevel;
    // The formula below would give 0 for level 1.
    if (level == 1)
        return 30;
    if (level <= 200)
        return Saturate(50 * level - 50);
    // The pieces join up: level 200 needs 9950, level 201 needs 10000, level 299 needs 59000 and
    // level 300 needs 60000.
    return Saturate(level < 300 ? 500 * level - 90500 : 1000 * level - 240000);
}

// Closed form of the sum of GetNexLevelRequiredXp over the levels already passed: level 3 gives 1
// * 50 + 30 = 80, which is 30 for level 1 plus 50 for level 2. A change to either function needs
// the matching change in the other.
int GetTotalXpEarned(int currentLevel) {
    const double level = currentLevel;
    if (level == 1)
        return 0;
    // The bound is 201, not 200, because the total at level 201 ends with the step out of level
    // 200: 995030. Level 202 adds 10000 and gives 1005030.
    if (level <= 201)
        return Saturate((level - 2) * (25 * level - 25) + 30);
    if (level < 300)
        return Saturate((level - 200) * (250 * (level - 200) + 9250) + 985530);
    return Saturate((level - 300) * (500 * (level - 300) + 59500) + 4410530);
}

int GetClanNexLevelRequiredXp(int currentLevel) {
    static constexpr std::array xp{0,     500,   1200,  1900,  3100,  3800,  4500,  5200,  5900,  7900,  8600,
                                   9300,  10000, 10700, 15700, 16400, 17100, 17800, 18500, 23500, 24200, 24900,
                                   25600, 26300, 31300, 32000, 32700, 33400, 34100, 39100, 39800, 40500, 41200,
                                   41900, 46900, 47600, 48300, 49000, 49700, 54700, 55400, 56100, 56800, 57500,
                                   62500, 63200, 63900, 64600, 65300, 70300, 71000};
    // The table covers levels 1 to 51; beyond it the huge figure acts as a ceiling.
    return AtLevel(xp, currentLevel, 99999999);
}

int GetClanWarGainedXP(int gainedStars, int enemyGainedStars, int /*maxStars*/, bool didWonFirstAttack) {
    // Infinite against an enemy without stars, and not a number when neither has any, which passes no threshold.
    const double ratio = static_cast<double>(gainedStars) / enemyGainedStars;
    // The bonuses add up: 30 stars against 25 give 10 + 25 + 50 = 85, and the first attack makes
    // it 95.
    return (ratio >= 0.4 ? 10 : 0) + (ratio >= 0.6 ? 25 : 0) + (gainedStars > enemyGainedStars ? 50 : 0) +
           (didWonFirstAttack ? 10 : 0);
}

// Each bracket charges a rate for the time beyond its lower bound plus a base price, and the rate
// falls as the brackets get longer. An hour costs 20 gems, a day 240, and the next bracket starts
// at 260.
int GetInstantBuildRequiredGems(int remainedSeconds) {
    constexpr float minute = 60, hour = 3600, day = 86400;
    const auto seconds = static_cast<float>(remainedSeconds);
    if (seconds <= 0)
        return 0;
    if (seconds <= minute)
        return 1;
    if (seconds <= hour)
        return static_cast<int>((seconds - minute) * 0.00537f) + 1;
    if (seconds <= day)
        return static_cast<int>((seconds - hour) * 0.00266f) + 20;
    return static_cast<int>((seconds - day) * 0.00143f) + 260;
}

int GetBattleSearchCost(int townHallLevel) {
    static constexpr std::array gold{10, 25, 50, 100, 200, 380, 420, 580, 850, 1000, 1500, 2000, 4000, 6000, 10000};
    return AtLevel(gold, townHallLevel, 999999);
}

int GetBoostResourcesCost(BuildingID, int) {
    return 20;
}

int GetResourceGemCost(int gold, int power, int wood) {
    // Negative amounts count as 0, so a surplus of one resource does not pay for another. The
    // double result also keeps the sum of gold and power from overflowing.
    const auto owed = [](int amount) -> double { return std::max(amount, 0); };
    // Rounds up: 1500 gold and 12 wood cost 1.5 + 1.2, so 3 gems.
    return Saturate(std::ceil((owed(gold) + owed(power)) * 0.001 + owed(wood) * 0.1));
}

int GetGemsPack(GemsPack pack) {
    static constexpr std::array gems{80, 500, 1200, 2500, 6500, 14000, 5};
    // A negative number becomes a huge unsigned one, so the single comparison below covers both
    // ends.
    const auto index = static_cast<size_t>(pack);
    return index < gems.size() ? gems[index] : 0;
}

int GetStorageGoldAndPowerLoot(int townhallLevel, float storage) {
    static constexpr std::array shares{0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.18, 0.16, 0.14, 0.12};
    // Levels past 10 lose the 0.1 share, and so do levels below 1.
    return Share(storage, AtLevel(shares, townhallLevel, 0.1));
}

int GetStorageWoodLoot(int townhallLevel, float storage) {
    static constexpr std::array shares{0.06, 0.06, 0.06, 0.06, 0.06, 0.06, 0.06, 0.06, 0.05};
    return Share(storage, AtLevel(shares, townhallLevel, 0.04));
}

int GetMinesGoldAndPowerLoot(int, float storage) {
    return Share(storage, 0.5);
}

int GetMinesWoodLoot(int, float storage) {
    return Share(storage, 0.75);
}

// An even match is worth 30 for a victory and 20 for a defeat. With 1100 trophies against 1000 the
// shifts are 4 and 3, giving 26 and 23; with the sides swapped, 34 and 17. The lower bounds keep a
// win worth at least 2 and a loss at least 1.
std::pair<int, int> GetBattleTrophies(int attackerTrophies, int defendderTrophies) {
    constexpr int evenVictory = 30, evenDefeat = 20;
    const double gap = Distance(attackerTrophies, defendderTrophies);
    // Even the widest gap between two ints shifts by only about 200 million, so the plain cast
    // fits.
    const int victoryShift = static_cast<int>(gap * 0.04666666666666667);
    const int defeatShift = static_cast<int>(gap * 0.03166666666666667);
    if (attackerTrophies > defendderTrophies)
        return {std::max(evenVictory - victoryShift, 2), evenDefeat + defeatShift};
    return {evenVictory + victoryShift, std::max(evenDefeat - defeatShift, 1)};
}

std::pair<int, int> GetWarTrophies(int clan1Trophies, int clan2Trophies, int clan1Stars, int clan2Stars, int maxStars) {
    // A draw costs both clans 5 trophies, as does a war in which neither has a star.
    if (clan1Stars == clan2Stars || (clan1Stars <= 0 && clan2Stars <= 0))
        return {-5, -5};
    // Guards the division below.
    if (maxStars <= 0)
        return {0, 0};

    const bool firstWon = clan1Stars > clan2Stars;
    const bool underdogWon = firstWon ? clan1Trophies < clan2Trophies : clan1Trophies > clan2Trophies;
    // Only a winner with fewer trophies raises the stake, by 5% of the gap.
    const double stake = 20 + (underdogWon ? Distance(clan1Trophies, clan2Trophies) * 0.05 : 0);
    // The winner takes the share of the stake that its stars are of the maximum. With 1000
    // trophies against 1200 and 30 stars of 60, the stake is 20 + 10 and 15 trophies move from the
    // loser to the winner.
    const int moved = Saturate(std::floor(static_cast<double>(std::max(clan1Stars, clan2Stars)) / maxStars * stake));
    return firstWon ? std::pair(moved, -moved) : std::pair(-moved, moved);
}

} // namespace Velmor::Tarrowind::Data
