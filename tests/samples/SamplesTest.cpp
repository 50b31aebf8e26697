/*
 * Checks three samples: a name generator, a frame counter and an animated scene. The generator
 * receives its random choices through a callback, so a script can stand in for chance and the
 * result can be predicted. The counter is fed frame times directly, and the scene runs for set
 * spans of time.
 */
#include "driver/EngineTest.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "samples/FPSCounter.h"
#include "samples/RandomGamerNamesGenerator.h"

#include <set>

namespace Testing {
namespace {
using namespace Velmor::Tarrowind::Samples;

TEST(GamerNames, TheTablesHaveTheirSizesAndNoEntryLooksLikeAnEnding) {
    const auto& t = RandomGamerNamesGenerator::tables();
    // The second number counts distinct entries. Repeats are kept on purpose, since removing them
    // would shift the positions and the ranges of the draws.
    const std::tuple<const std::vector<std::string>&, size_t, size_t> tables[] = {{t.prefixes, 355, 295},
                                                                                  {t.suffixes, 30, 30},
                                                                                  {t.funnyNames, 469, 346},
                                                                                  {t.randomTypos, 250, 250},
                                                                                  {t.realNames, 1009, 685}};
    for (const auto& [table, entries, distinct] : tables) {
        EXPECT_EQ(table.size(), entries);
        EXPECT_EQ(std::set(table.begin(), table.end()).size(), distinct);
        EXPECT_THAT(table, testing::Each(testing::MatchesRegex("[A-Za-z][A-Za-z0-9 ]*[A-Za-z0-9]")));
    }
}

TEST(GamerNames, TheDrawsPickTheParts) {
    const auto& t = RandomGamerNamesGenerator::tables();
    // Each draw is how many there are to choose from, and which is chosen.
    const std::pair<std::vector<std::pair<int, int>>, std::string> cases[] = {
        {{{5, 1}, {1009, 7}, {5, 3}}, t.realNames[7]},
        {{{5, 0}, {1009, 7}, {5, 2}, {2, 0}, {12, 4}, {30, 0}}, t.realNames[7] + "#Hunter"},
        {{{5, 2}, {469, 3}, {3, 0}, {2, 1}, {99999, 42}}, t.funnyNames[3] + "42"},
        {{{5, 3}, {250, 3}, {5, 2}, {4, 0}, {12, 11}, {355, 9}}, t.randomTypos[3] + ' ' + t.prefixes[9]},
        {{{5, 4}, {355, 3}, {3, 0}, {4, 3}, {9999, 0}}, t.prefixes[3] + "0"},
    };
    // The third case picks entry 3 of 469 funny names and later 42 out of 99999, which gives that
    // name followed by "42".
    for (const auto& [script, name] : cases) {
        const auto draw = [&draws = script, next = size_t{0}](int count) mutable {
            // Checks the range asked for as well as giving the choice; at() throws if more draws
            // are made than the script has.
            EXPECT_EQ(count, draws.at(next).first);
            return draws.at(next++).second;
        };
        EXPECT_EQ(RandomGamerNamesGenerator::Compose(draw), name);
    }
}

TEST(FrameCounter, ClimbsToTheAverageAndSurvivesAbsurdFrames) {
    FPSCounter counter;
    const auto after = [&](int frames, float seconds) {
        // Records one frame less than asked, as the last one is recorded by the return.
        while (--frames > 0)
            counter.Record(seconds);
        return counter.Record(seconds);
    };
    EXPECT_EQ(after(1, 0.033f), 0);
    // The figures fit a mean over sixty places that start at zero: 30 frames at about 30.3 give
    // 15.15, cut to 15.
    EXPECT_EQ(after(29, 0.033f), 15);
    EXPECT_EQ(after(40, 0.033f), 30);
    // One divided by this time is too large for a float, so the result has to stop at the largest
    // int.
    EXPECT_EQ(after(60, 1e-40f), INT32_MAX);
    EXPECT_EQ(after(60, 0), 0);
}

using SampleScenes = EngineTest;

TEST_F(SampleScenes, TheVillagerWalksThreeUnitsInSixSeconds) {
    Engine::Scenes::Load("SampleTween");
    // Stops shortly before the six seconds are over, and the next run ends shortly after them.
    game.RunFor(5800ms);
    const auto animator = game.Find("Villager")->Get<Engine::Animator>();
    EXPECT_EQ(animator->Parameter("MoveComplete"), 0);
    game.RunFor(500ms);
    EXPECT_EQ(animator->Parameter("MoveComplete"), 1);
    EXPECT_EQ(game.Find("Villager")->position, game.Find("Goal")->position);
}

} // namespace
} // namespace Testing
