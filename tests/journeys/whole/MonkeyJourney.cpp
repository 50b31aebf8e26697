#include "game/story/tutorial/Progress.h"
#include "journeys/harness/Clans.h"
#include "journeys/harness/FaultyLine.h"
#include "journeys/harness/Journey.h"
#include "journeys/harness/Monkey.h"
#include "support/Environment.h"

#include <fmt/ranges.h>
#include <unistd.h>

namespace Testing {
namespace {

const int firstSeed = FromEnvironment("MONKEY_SEED", 1);
const int seedCount = FromEnvironment("MONKEY_SEEDS", std::getenv("MONKEY_SEED") ? 1 : 4);
const int actionCount = FromEnvironment("MONKEY_ACTIONS", 600);
/// From this action on, the controls on the screen are logged after each.
const int watchFrom = FromEnvironment("MONKEY_WATCH_FROM", INT32_MAX);

/// An action that takes this many real seconds has hung, and the alarm ends the program.
constexpr unsigned hangSeconds = 120;
/// A monkey that has not got anywhere for this many actions is no longer let out by a cut or a relaunch,
constexpr int lostAfter = 150;
/// and after this many it is in a dead end.
constexpr int stuckAfter = 2500;

constexpr std::chrono::milliseconds lags[] = {0ms, 0ms, 100ms, 600ms, 4000ms};

constexpr const char* tutorialSteps[] = {Progress::treeCleared, Progress::blaster,  Progress::gloomfiendsAttack,
                                         Progress::portal,      Progress::hero,     Progress::cabin,
                                         Progress::camp,        Progress::barracks, Progress::unitsTrained,
                                         Progress::powerPlant,  Progress::pvp,      Progress::completed};

std::string TutorialProgress() {
    std::string done;
    for (const char* key : tutorialSteps)
        done += fmt::format("{}={} ", key, Settings::GetInt(key));
    return done;
}

class MonkeyJourney : public Journey, public testing::WithParamInterface<int> {
protected:
    ~MonkeyJourney() override { alarm(0); }

    /// The seed picks who plays: a veteran, someone at their first launch, a veteran at war, or a newcomer who is
    /// past the tutorial.
    void Begin() {
        game.DialThrough(_line);
        if (seed % 4 == 2)
            game.Launch(SceneIndex::framework);
        else
            Prepare(seed % 2 ? Start::veteran : Start::newcomer, static_cast<LanguageID>(_dice.Below(8)));
        game.Step();
        if (seed % 4 == 3) {
            game.WaitUntilLoaded();
            LeadClanToWar(server, 0h);
        }
    }

    void Misbehave() {
        if (_dice.OneIn(100))
            _line->SetLag(_dice.Pick(lags));
        if (_sinceLandmark < lostAfter && _dice.OneIn(400))
            _line->Cut();
        if (Runtime::current().quitting() || (_sinceLandmark < lostAfter && _dice.OneIn(1500))) {
            spdlog::debug("Monkey: relaunch");
            game.Launch();
            game.Step();
        }
    }

    /// Getting somewhere is being at home with the whole interface or, in the tutorial, finishing a step.
    bool IsStuck() {
        int steps = 0;
        for (const char* key : tutorialSteps)
            steps += Settings::GetInt(key);
        const bool gotSomewhere = std::exchange(_tutorialSteps, steps) != steps || TappedAtHome();
        _sinceLandmark = gotSomewhere ? 0 : _sinceLandmark + 1;
        return _sinceLandmark >= stuckAfter;
    }

    const int seed = GetParam();
    Monkey monkey{*this, static_cast<uint64_t>(seed)};

private:
    bool TappedAtHome() {
        int taps = 0;
        for (const auto& [path, count] : monkey.taps())
            taps += path.find("/Main/") != path.npos ? count : 0;
        return std::exchange(_homeTaps, taps) != taps && Tutorial::completed();
    }

    Dice _dice = Dice(seed).Fork();
    std::shared_ptr<FaultyLine> _line = std::make_shared<FaultyLine>(server, game.clock(), _dice.Below(INT32_MAX));
    int _tutorialSteps = 0;
    int _homeTaps = 0;
    int _sinceLandmark = 0;
};

TEST_P(MonkeyJourney, BreaksNothing) {
    // Said first, since a crash leaves no chance to.
    fmt::print("To repeat: MONKEY_SEED={} MONKEY_ACTIONS={} whole-tests --gtest_filter='*Monkey*'\n", seed,
               actionCount);
    std::fflush(stdout);

    Begin();
    int done = 0;
    for (; done < actionCount && !HasFailure(); ++done) {
        alarm(hangSeconds);
        Misbehave();
        monkey.Act();
        if (done >= watchFrom)
            spdlog::debug("Monkey {} sees:\n{}{}", done, monkey.Controls(), TutorialProgress());
        Log::TakeErrors("The connection ended in the middle of a frame");
        EXPECT_THAT(Log::Errors(), testing::IsEmpty());
        Log::Clear();
        EXPECT_FALSE(IsStuck()) << "A dead end";
    }

    fmt::print("Seed {}: {} actions, on {} different controls\n", seed, done, monkey.taps().size());
    if (HasFailure()) {
        game.Screenshot(fmt::format("whole/monkey-{}", seed));
        fmt::print("It ended with:\n{}\n", monkey.Diary());
        fmt::print("On the screen:\n{}", monkey.Controls());
        fmt::print("Tutorial: {}\n", TutorialProgress());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyJourney, testing::Range(firstSeed, firstSeed + seedCount),
                         testing::PrintToStringParamName());

} // namespace
} // namespace Testing
