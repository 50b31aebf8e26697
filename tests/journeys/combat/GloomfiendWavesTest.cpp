/*
 * Checks how GloomfiendWaves picks the rows of one command center level out of the tables, then
 * counts, numbers and hands out their enemies wave by wave.
 */
#include "game/screens/battle/defence/GloomfiendWaves.h"

#include "data/PlayerRecords.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Velmor::Tarrowind;
using enum Data::GloomFiendID;

TEST(GloomfiendWaves, NumbersProwlersBeforeDrebblersButSendsThemAfter) {
    Data::InitializationData tables;
    for (const auto kind : {funguls, drebbler, prowler})
        tables.serverGloomFiends.push_back(std::make_shared<Data::ServerGloomFiend>(
            Data::ServerGloomFiend{.global_id = kind, .level = 3, .lootGold = 10, .lootWood = 1}));
    for (const Data::ServerWave wave :
         {Data::ServerWave{.commandCenterLevel = 4, .fungulsCount = 9},
          {.commandCenterLevel = 3, .fungulsCount = 1, .drebblerCount = 1, .prowlerCount = 2, .bossCount = 1},
          {.commandCenterLevel = 3, .fungulsCount = 1, .timeToSpawn = 20}})
        tables.serverWaves.push_back(std::make_shared<Data::ServerWave>(wave));

    GloomfiendWaves waves(tables, 3);
    // Two of the three rows are for level 3. They hold 1 + 1 + 2 + 1 and 1 enemies, 6 in all; the
    // 5 that have a row of their own bring 10 gold and 1 wood each.
    EXPECT_EQ(waves.totalWaves(), 2);
    EXPECT_EQ(waves.totalEnemies(), 6) << "The boss has no row: it is counted, but never comes";
    EXPECT_EQ(waves.loot(), (Amounts{.gold = 50, .wood = 5}));

    std::vector<int64_t> ids;
    for (const auto& gloomFiend : waves.TakeWave())
        ids.push_back(gloomFiend->id);
    // The fungul is 1, the prowlers 2 and 3, the drebbler 4, yet the drebbler is second in the
    // list.
    EXPECT_THAT(ids, testing::ElementsAre(1, 4, 2, 3));
    EXPECT_EQ(waves.timeToSpawn(), 20);
    EXPECT_EQ(waves.TakeWave().size(), 1u);
    EXPECT_TRUE(waves.exhausted());

    // No row is for level 5, so nothing is left to take from the start.
    EXPECT_TRUE(GloomfiendWaves(tables, 5).exhausted());
}

} // namespace
} // namespace Testing
