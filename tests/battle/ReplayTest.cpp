/*
 * Replays recorded battles and checks what comes out. Stored reports are loaded, played into a
 * trace and compared with the trace kept beside them, first in this process and then through the
 * battle-trace program. Further tests build small reports and buildings by hand, to pin down the
 * outcome of a battle and the loot that its buildings carry into it.
 */
#include "battle/Replay.h"

#include "Staging.h"
#include "battle-trace/Trace.h"
#include "battle/BattleBuildings.h"
#include "data/Codec.h"
#include "support/Folders.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace Velmor::Tarrowind::Staging {

namespace {

std::filesystem::path Fixture(const std::string& name) {
    return Testing::SourcePath("tests/fixtures/battles") / name;
}

class StoredBattle : public testing::TestWithParam<const char*> {};

// The report is loaded once and played twice, so a first playing that changed the records it
// shares, or left other state behind, would show in the second round.
TEST_P(StoredBattle, MatchesItsTraceEveryTime) {
    const std::string name = GetParam();
    const Data::BattleReport report = LoadReport(Fixture(name + ".xml"));
    for (int round = 0; round < 2; ++round) {
        std::stringstream actual;
        WriteTrace(report, actual);
        std::ifstream expected(Fixture(name + ".trace"));
        int lines = 0;
        for (std::string want, got; std::getline(expected, want); ++lines) {
            std::getline(actual, got);
            ASSERT_EQ(got, want);
        }
        // The expected file drives the loop above, so if it could not be opened nothing would be
        // compared. The count catches that, and also holds the trace to one line for each frame.
        EXPECT_EQ(lines, report.totalFrames);
    }
}

// Each name stands for a pair of fixtures, such as lone.xml and lone.trace. It also becomes the
// suffix of the test's name, for which GoogleTest takes only letters, digits and underscores,
// without duplicates.
INSTANTIATE_TEST_SUITE_P(Replay, StoredBattle,
                         testing::Values("lone", "walls", "breakers", "defences", "spells", "mixed", "siege"),
                         [](const auto& test) { return test.param; });

TEST(Replay, RefusesAFileThatHoldsNoReport) {
    EXPECT_THROW(LoadReport(Fixture("missing.xml")), std::runtime_error);
    EXPECT_THROW(LoadReport(Fixture("lone.trace")), Data::CodecError);
}

TEST(Replay, TheToolPrintsTheTraceOrOneLineOfComplaint) {
    // The program is looked for in the folder of the running test binary, so both have to be built
    // into the same place.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("battle-trace");
    const auto run = [&](const std::filesystem::path& report) {
        // The quotes keep a path with spaces in one piece, and 2>&1 brings complaints into the
        // output that is captured.
        const std::string command = fmt::format("'{}' '{}' 2>&1", program.string(), report.string());
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        std::array<char, 4096> buffer;
        // The pipe is read to its end before pclose waits for the child, which could otherwise
        // block on a full pipe.
        for (size_t count; (count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
            output.append(buffer.data(), count);
        const int status = pclose(pipe);
        // A child ended by a signal gives -1, so a crash matches neither the 0 nor the 1 expected
        // below.
        return std::pair(WIFEXITED(status) ? WEXITSTATUS(status) : -1, output);
    };
    EXPECT_EQ(run(Fixture("lone.xml")), std::pair(0, Testing::ReadFile(Fixture("lone.trace"))));

    const Testing::TempFolder folder;
    // The temporary stream is gone at the semicolon, so the file exists and is closed before the
    // program opens it.
    std::ofstream(folder.path() / "empty.xml").flush();
    std::ofstream(folder.path() / "wrong.xml")
        << "<?xml version=\"1.0\"?>\n<BattleReport><totalFrames>many</totalFrames>"
           "</BattleReport>\n";
    // In turn: a file that is not XML, one that is absent, an empty one, one whose number is a
    // word, and a folder.
    for (const auto& bad : {Fixture("lone.trace"), Fixture("missing.xml"), folder.path() / "empty.xml",
                            folder.path() / "wrong.xml", folder.path()}) {
        const auto [status, output] = run(bad);
        EXPECT_EQ(status, 1) << bad;
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST(Replay, PlaysToTheEndForAnOutcome) {
    // Far more frames than the battle takes: the outcome below reports 2400 of them.
    Data::BattleReport report{.totalFrames = 1'000'000};
    report.buildings = {Shared(Data::Building{
        .level = 1, .databaseID = 1, .x = 9, .y = 9, .columns = 4, .rows = 4, .goldStorage = 1000, .percentage = 1})};
    auto unit = MakeUnit(7);
    unit->housing = 3;
    // The null unit and the null spell must be passed over. The 3 expected as deployed is the
    // housing of the one real unit, not a count of units.
    report.frames = {{.frame = 5, .units = {{.unit = unit}, {.unit = nullptr}}, .spells = {{.spell = nullptr}}}};

    const BattleOutcome outcome = PlayToEnd(report);
    EXPECT_EQ(outcome.stars, 3);
    EXPECT_EQ(outcome.unitsDeployed, 3);
    EXPECT_EQ(outcome.frames, 2400);
    EXPECT_EQ(outcome.loot.looted, Sim::Resources{.gold = 200});

    // Start data for building 1 replaces what the building itself stores: the loot is its 40 wood,
    // and nothing of the 1000 gold.
    const std::vector<Data::BattleStartBuildingData> storages{{.databaseID = 1, .lootWoodStorage = 40}};
    EXPECT_EQ(PlayToEnd(report, storages).loot.looted, Sim::Resources{.wood = 40});
    // The unit enters in frame 5, so a battle of 4 frames ends before it is deployed.
    report.totalFrames = 4;
    EXPECT_EQ(PlayToEnd(report).unitsDeployed, 0);
}

TEST(BuildingsToBattleBuildings, TakesTheLayoutOfTheBattleAndItsLoot) {
    const auto stocked = [](BuildingID id, int32_t warX) {
        return Shared(Data::Building{.id = id,
                                     .level = 7,
                                     .x = 1,
                                     .y = 1,
                                     .warX = warX,
                                     .warY = 6,
                                     .goldStorage = 1000,
                                     .powerStorage = 2000,
                                     .woodStorage = 3000});
    };
    using enum BuildingID;
    // Five buildings go in and four come out: the command center has a warX of -1 and is left out.
    // The others stand at their war cell (5, 6) moved by 2 each way, not at (1, 1).
    const auto buildings = Data::BuildingsToBattleBuildings(
        {stocked(commandcenter, -1), stocked(mine, 5), stocked(battery, 5), stocked(gloommill, 5), stocked(camp, 5)},
        Data::BattleType::war);

    std::vector<Sim::Resources> loot;
    for (const Sim::Building& building : buildings) {
        EXPECT_EQ(std::pair(building.building->x, building.building->y), std::pair(7, 8));
        loot.push_back(building.lootStorage);
    }
    // Every building is stocked with all three resources but gives only its own: the mine half of
    // 1000 gold, the battery 18% of 2000 power, the gloommill 75% of 3000 wood, and the camp
    // nothing.
    EXPECT_EQ(loot, (std::vector<Sim::Resources>{{.gold = 500}, {.power = 360}, {.wood = 2250}, {}}));
}

} // namespace

} // namespace Velmor::Tarrowind::Staging
