#include "engine/scene/Scenes.h"
#include "game/common/MessageBox.h"
#include "game/story/tutorial/Progress.h"
#include "game/world/campaign/CampaignGrid.h"
#include "game/world/campaign/CampaignManager.h"
#include "journeys/story/StoryJourney.h"
#include "protocol/Messages.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::HasSubstr;

class TutorialJourney : public StoryJourney {
protected:
    template <class Message>
    size_t Sent() {
        return server.script().Received<Message>().size();
    }

    void ExpectAFoundedBase() {
        for (BuildingID kind :
             {BuildingID::blaster, BuildingID::portal, BuildingID::camp, BuildingID::barracks, BuildingID::powerplant})
            EXPECT_TRUE(server.Account().Has(kind, 1)) << NameOf(kind);
        EXPECT_EQ(server.Account().name, "Mira");
        EXPECT_EQ(Sent<Request::SummonHero>(), 1u);
        EXPECT_FALSE(tutorial().stopCameratillTaps);
        EXPECT_TRUE(camera().enabled());
        for (const char* button : {"Main/Shop", "Main/Attack", "Main/Army", "Main/Settings", "Main/Chat"})
            EXPECT_TRUE(game.Shown(button)) << button;
        EXPECT_FALSE(game.Shown("Main/Button_PVE_Defense"));
    }

    void Buy(BuildingID kind) {
        game.Tap("Main/Shop");
        game.Tap("Shop/" + std::string(NameOf(kind)) + "/Pick");
        game.Tap("Build/Confirm");
        game.RunUntil([&] { return home().getBuilding(kind) && First(kind).level() == 1; }, 30s);
    }

    void RaiseCommandCenter(int level) {
        server.Account().First(BuildingID::commandcenter).level = level;
        game.Sync();
    }

    void TrainMudclads(int count) {
        game.Tap("Main/Army");
        game.Tap("Army/TrainTab");
        for (int unit = 0; unit < count; ++unit)
            game.Tap("Army/Units/mudclad/Train");
        game.Tap("Army/Close");
    }

    void RunErrands() {
        FollowUntilSaid("Battery & Vault");
        Snap();
        game.Tap("Speaker/Confirm");
        game.RunFor(500ms);
        Snap();
        EXPECT_TRUE(game.Shown("StoreHint/Badge"));
        for (BuildingID kind : {BuildingID::mine, BuildingID::battery, BuildingID::vault})
            Buy(kind);
        EXPECT_FALSE(game.Shown("StoreHint/Badge"));

        FollowUntilShown("Options/upgrade");
        EXPECT_EQ(Building::selectedInstanse->id, BuildingID::barracks);
        game.Tap("Options/upgrade");
        game.Tap("Upgrade/Start");
        FollowUntilDone(Progress::improveBase);
        FollowUntil([this] { return line().empty(); });
    }

    void AttackTheFirstArea() {
        RaiseCommandCenter(2);
        FollowUntilSaid("Atleast 5 Units");
        game.Tap("Speaker/Confirm");
        TrainMudclads(5);

        FollowUntilShown("PVEAttack/Deploy");
        game.RunFor(1s);
        Snap();
        const CampaignGrid& area = *CampaignManager::Instance()->Area(0);
        View(area.center(), 24);
        for (const char* button : {"PVEAttack/Deploy/mudclad", "PVEAttack/Deploy/sylvia"}) {
            game.Tap(button);
            for (int tap = 0; tap < 10; ++tap)
                game.TapAt(OnScreen(area.CellToWorld(Vec2(-0.5f, 15))));
        }
        LeaveBattle("PVEAttack");
        FollowUntilDone(Progress::pveAttack);
        FollowUntil([this] { return line().empty(); });
        EXPECT_EQ(Sent<Request::PVEAttackStart>(), 1u);
        EXPECT_EQ(std::ranges::count(lines, lines.back()), 2);
    }

    void DefendTheBase() {
        RaiseCommandCenter(3);
        FollowUntilShown("Waves/Prepare");
        game.Tap("Waves/Prepare");
        game.RunFor(1s);
        Snap();
        game.Tap("Defence/Defend");
        LeaveBattle("Defence");
        FollowUntilDone(Progress::pveDefence);
        game.RunFor(1s);
        Snap();
        EXPECT_TRUE(game.Shown("Main/Button_PVE_Defense"));
        EXPECT_TRUE(game.Shown("Main/Shop"));
    }
};

TEST_F(TutorialJourney, LeadsFromAnEmptyProfileThroughTheFirstDefence) {
    game.Launch(SceneIndex::framework);
    game.RunUntil([] { return Scenes::activeName() == "Intro"; });
    game.RunUntil([] { return Scenes::activeName() == "Start"; }, 45s);
    game.WaitUntilLoaded();

    KeepAlbum("first");
    FollowUntilDone(Progress::completed);
    ExpectAFoundedBase();
    EXPECT_EQ(lines.size(), 24u);
    EXPECT_THAT(lines, Contains("Aah Mira! heard plenty about your passion for Vaelmere"));
    EXPECT_EQ(Sent<Request::Train>(), 5u);
    EXPECT_EQ(Sent<Request::InstantBuild>(), 1u);
    EXPECT_EQ(Sent<Request::TutorialBattleFind>(), 1u);

    KeepAlbum("later");
    RunErrands();
    AttackTheFirstArea();
    DefendTheBase();

    game.Launch(SceneIndex::framework);
    game.WaitUntilLoaded();
    game.RunFor(15s);
    EXPECT_EQ(line(), "");
}

struct Device {
    const char* name;
    Vec2i size;
    LanguageID language;
};

class TutorialOnOtherScreens : public TutorialJourney, public testing::WithParamInterface<Device> {};

TEST_P(TutorialOnOtherScreens, HasEveryPointerOnItsTarget) {
    game.Launch();
    Settings::SetInt(Language::language_key, static_cast<int>(GetParam().language));
    game.Resize(GetParam().size);
    game.WaitUntilLoaded();
    KeepAlbum(GetParam().name, Pictures::pointers);
    FollowUntilDone(Progress::completed);
    ExpectAFoundedBase();
    RunErrands();
    AttackTheFirstArea();
    DefendTheBase();
}

INSTANTIATE_TEST_SUITE_P(, TutorialOnOtherScreens,
                         testing::Values(Device{"squarePersian", {960, 720}, LanguageID::persian},
                                         Device{"wide", {1600, 720}, LanguageID::english}),
                         [](const auto& test) { return test.param.name; });

TEST_F(TutorialJourney, ResumesAfterQuittingInAndAfterEveryStep) {
    const auto restartAt = [this](const char* path) {
        FollowUntilShown(path);
        game.Restart();
    };
    const auto restartAfter = [this](const char* key) {
        FollowUntilDone(key);
        game.Restart();
    };

    game.Restart();
    restartAt("Speaker");
    restartAfter(Progress::treeCleared);
    restartAt("Build/Confirm");
    restartAfter(Progress::blaster);
    FollowUntilSaid("dropped some resources");
    game.Restart();
    restartAfter(Progress::gloomfiendsAttack);
    EXPECT_EQ(server.Account().stock.wood, 500);
    restartAfter(Progress::portal);
    restartAt("Naming");
    for (const char* key : {Progress::hero, Progress::cabin, Progress::camp, Progress::barracks})
        restartAfter(key);
    restartAt("Army/Units");
    restartAfter(Progress::unitsTrained);
    restartAfter(Progress::powerPlant);
    restartAt("Search/Find");
    restartAfter(Progress::pvp);
    FollowUntilDone(Progress::completed, 10s);
    ExpectAFoundedBase();
}

TEST_F(TutorialJourney, SurvivesAPlayerWhoStrays) {
    game.Restart();
    FollowUntilShown("Buildings/Arrow");
    game.Tap("Shop/Close");

    FollowUntilShown("Naming");
    for (const auto& [name, error] :
         {std::pair("   ", "Name is not valid."),
          std::pair("abcdefghijklmnopqrstu", "Name length is longer that 20 characters.")}) {
        game.Fill("Naming/Input", name);
        game.Tap("Naming/Confirm");
        EXPECT_EQ(game.Text("Naming/Error"), error);
    }
    game.RunFor(500ms);
    Look("story/name-refused");
    EXPECT_EQ(Sent<Request::Rename>(), 0u);

    FollowUntilSaid("worker hut");
    MessageBox::Notice("Something else came up.");
    game.Tap("Notice/Confirm");
    game.Step();
    EXPECT_THAT(line(), HasSubstr("worker hut"));

    FollowUntilShown("BuildingArrow");
    game.TapAt(OnScreen(First(BuildingID::commandcenter).center()));
    server.SkipTime(11min);
    game.RunUntil([this] { return !line().empty(); }, 20s);
    EXPECT_THAT(line(), HasSubstr("barracks"));
    EXPECT_EQ(Sent<Request::InstantBuild>(), 0u);

    // With one unit, the battle ends before its third finger.
    FollowUntilSaid("gloomfiends to battle");
    server.Account().units.resize(1);
    game.Sync();
    FollowUntilDone(Progress::completed);
    ExpectAFoundedBase();
}

TEST_F(TutorialJourney, WaitsBehindALostConnectionAndRedoesAnOrderThatWasLost) {
    game.Restart();
    FollowUntilSaid("recruit 5 Mudclad");
    server.script().IgnoreNext(RequestsID::BUILD);
    FollowUntilDone(Progress::barracks);
    server.DropConnections();
    game.RunFor(20s);
    EXPECT_EQ(line(), "");

    game.Tap("Disconnection/Confirm");
    game.RunUntil([] { return Scenes::activeName() == "Start"; });
    game.WaitUntilLoaded();
    FollowUntilDone(Progress::completed);
    ExpectAFoundedBase();
}

TEST_F(TutorialJourney, LetsADevelopedAccountThroughOnANewDevice) {
    server.SetStart(Start::veteran);
    game.Restart();
    // So narrow that the barracks starts out of view.
    game.Resize({1024, 768});
    FollowUntilDone(Progress::completed, 600s);
    EXPECT_TRUE(game.Shown("Main/Shop"));
}

} // namespace
} // namespace Testing
