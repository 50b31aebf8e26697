#include "engine/graphics/Display.h"
#include "engine/scene/Scenes.h"
#include "game/common/MessageBox.h"
#include "game/common/Player.h"
#include "game/common/Send.h"
#include "game/screens/army/UI_SummonPortal.h"
#include "game/screens/battle/stage/HomeGround.h"
#include "game/screens/store/Allowance.h"
#include "game/story/tutorial/Progress.h"
#include "game/world/building/BuildingLook.h"
#include "game/world/building/Construction.h"
#include "game/world/campaign/CampaignGrid.h"
#include "game/world/campaign/CampaignManager.h"
#include "journeys/harness/Sight.h"
#include "journeys/story/StoryJourney.h"
#include "platform/Credentials.h"
#include "protocol/Messages.h"

#include <set>

namespace Testing {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class TutorialJourney : public StoryJourney {
protected:
    void ExpectAFoundedBase() {
        for (BuildingID kind :
             {BuildingID::blaster, BuildingID::portal, BuildingID::camp, BuildingID::barracks, BuildingID::powerplant})
            EXPECT_TRUE(server.Account().Has(kind, 1)) << NameOf(kind);
        EXPECT_EQ(server.Account().name, "Mira");
        EXPECT_EQ(Received<Request::SummonHero>().size(), 1u);
        EXPECT_FALSE(tutorial().stopCameratillTaps);
        EXPECT_TRUE(camera().enabled());
        for (const char* button : {"Main/Shop", "Main/Attack", "Main/Army", "Main/Settings", "Main/Chat"})
            EXPECT_TRUE(game.Shown(button)) << button;
        EXPECT_FALSE(game.Shown("Main/Button_PVE_Defense"));
    }

    void Buy(BuildingID kind) {
        const auto had = server.Account().Count(kind);
        game.Tap("Main/Shop");
        game.Tap("Shop/" + std::string(NameOf(kind)) + "/Pick");
        game.Tap("Build/Confirm");
        if (game.Shown("Build/Cancel"))
            game.Tap("Build/Cancel");
        game.RunUntil([&] { return server.Account().Count(kind) > had; });
        Skip(1min);
    }

    /// Lives on the base's own mines and power plants until the building's next level is paid for.
    void EarnUpgrade(BuildingID kind) {
        for (int harvest = 0; harvest < 6; ++harvest) {
            server.SkipTime(5min);
            for (const Ref<Building>& building : home().buildings)
                if (building->id == BuildingID::mine || building->id == BuildingID::powerplant)
                    Send(Request::Collect{building->databaseID});
            game.Sync();
        }
        const int level = Select(kind).level();
        game.Tap("Options/upgrade");
        game.Tap("Upgrade/Start");
        game.Sync();
        Skip(2min);
        ASSERT_TRUE(server.Account().Has(kind, level + 1)) << NameOf(kind);
    }

    void EarnLevelTwo() {
        Buy(BuildingID::blaster);
        EarnUpgrade(BuildingID::commandcenter);
    }

    void EarnLevelThree() {
        using enum BuildingID;
        for (BuildingID kind : {mine, powerplant, javelineer})
            Buy(kind);
        // Where the shop puts them, no defence reaches the far side of the command center.
        const Vec2i behind = First(commandcenter).footprint().first() + Vec2i(First(commandcenter).columns(), 0);
        Send(Request::Replace{First(javelineer).databaseID, behind.x, behind.y, Layout::home});
        while (Allowance::Of(wall).hasRoom())
            Buy(wall);
        EarnUpgrade(vault);
        EarnUpgrade(commandcenter);
    }

    void TrainMudclads(int count) {
        game.Tap("Main/Army");
        game.Tap("Army/TrainTab");
        for (int unit = 0; unit < count; ++unit)
            game.Tap("Army/Units/mudclad/Train");
        game.Tap("Army/Close");
    }

    /// Builds what the storages' errand asks for and the base lacks, and upgrades the barracks from level 1.
    void RunErrands(std::initializer_list<BuildingID> lacking = {BuildingID::mine, BuildingID::battery,
                                                                 BuildingID::vault}) {
        FollowUntilSaid("Battery & Vault");
        Snap();
        game.Tap("Speaker/Confirm");
        game.RunFor(500ms);
        Snap();
        EXPECT_TRUE(game.Shown("Prompts/Arrow"));
        game.RunUntil([this] { return !game.Shown("Prompts/Arrow"); }, 5s);
        EXPECT_TRUE(game.Shown("StoreHint/Badge"));
        for (BuildingID kind : lacking)
            Buy(kind);
        EXPECT_FALSE(game.Shown("StoreHint/Badge"));

        FollowUntilShown("Options/upgrade");
        EXPECT_EQ(Building::selectedInstanse->id, BuildingID::barracks);
        game.Tap("Options/upgrade");
        game.Tap("Upgrade/Start");
        FollowUntilDone(Progress::improveBase);
        FollowUntil([this] { return line().empty(); });
        EXPECT_TRUE(server.Account().Has(BuildingID::barracks, 2));
    }

    int Said(std::string_view words) const {
        return static_cast<int>(
            std::ranges::count_if(lines, [&](const std::string& said) { return said.find(words) != said.npos; }));
    }

    void ExpectButtonsShown(std::string_view when) {
        for (const char* button : {"Main/Shop", "Main/Army", "Main/Attack"})
            EXPECT_TRUE(game.Shown(button)) << button << " " << when;
    }

    /// Nothing is said, and nothing hidden, once the next launch has settled.
    void ExpectAQuietNextLaunch() {
        game.Restart();
        game.RunFor(15s);
        EXPECT_EQ(line(), "");
        ExpectButtonsShown("at the next launch");
    }

    /// Comes back, with no frame turned yet, to a newcomer's base whose command center is at `level` and whose campaign
    /// tutorial `due` is still to come.
    void ReturnAtLevel(int level, const char* due) {
        Play(Start::newcomer);
        server.Account().First(BuildingID::commandcenter).level = level;
        game.Launch();
        Settings::SetInt(due, 0);
    }

    /// Units that were finished while the army screen was closed, and so have no actors in the camp yet.
    void GiveAFinishedArmy() {
        for (int64_t id = 9001; id <= 9005; ++id)
            server.Account().units.push_back({id, Data::UnitID::mudclad, 0., true});
    }

    void AttackTheFirstArea(bool warned = true) {
        if (warned) {
            FollowUntilSaid("Atleast 5 Units");
            game.Tap("Speaker/Confirm");
            TrainMudclads(5);
        }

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
        EXPECT_EQ(Received<Request::PVEAttackStart>().size(), 1u);
        EXPECT_EQ(std::ranges::count(lines, lines.back()), 2);
        if (!warned) {
            EXPECT_THAT(lines, Not(Contains(HasSubstr("Atleast"))));
        }
    }

    void DefendTheBase() {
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
    EXPECT_EQ(Received<Request::Train>().size(), 5u);
    EXPECT_EQ(Received<Request::InstantBuild>().size(), 1u);
    EXPECT_EQ(Received<Request::TutorialBattleFind>().size(), 1u);

    KeepAlbum("later");
    RunErrands();
    EarnLevelTwo();
    AttackTheFirstArea();
    EarnLevelThree();
    DefendTheBase();
    EXPECT_EQ(advertisements, 0);

    game.Launch(SceneIndex::framework);
    game.WaitUntilLoaded();
    game.RunFor(15s);
    EXPECT_EQ(line(), "");
}

// The training's room counts each troop once, whether it waits for its record, trains, is finished or stands in the
// camp: through the first training, and on while the player reads the line after it until all five are in the camp.
TEST_F(TutorialJourney, CountsEachTroopOfTheFirstTrainingOnce) {
    game.Restart();
    std::vector<std::string> miscounts;
    const auto readRoom = [&] {
        if (!game.Shown("Army/Room"))
            return;
        const std::string room = game.Text("Army/Room");
        const auto ordered = Received<Request::Train>().size();
        const std::string miscount = fmt::format("{} with {} ordered", room, ordered);
        if (room != fmt::format("{}/{}", ordered, 2 * server.Account().Housing(BuildingID::camp)) &&
            (miscounts.empty() || !miscounts.back().starts_with(miscount)))
            miscounts.push_back(fmt::format("{} at {:.2f} s", miscount, Time::elapsed()));
    };
    FollowUntil([&] {
        readRoom();
        return line().find("Units will be ready soon!") != std::string::npos;
    });
    const auto inCamp = [this] { return std::ranges::count(server.Account().units, true, &Server::Recruit::ready); };
    game.RunUntil(
        [&] {
            readRoom();
            return inCamp() == 5 && std::ranges::count(Player::instanse()->data->units, true, &Data::Unit::ready) == 5;
        },
        300s);
    game.RunFor(6s);
    readRoom();
    EXPECT_THAT(miscounts, IsEmpty());
    EXPECT_EQ(game.Text("Army/Room"), fmt::format("5/{}", 2 * server.Account().Housing(BuildingID::camp)));
    FollowUntilDone(Progress::completed);
    ExpectAFoundedBase();
}

struct Device {
    const char* name;
    Vec2i size;
    LanguageID language;
};

void PrintTo(const Device& device, std::ostream* out) {
    *out << device.name;
}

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
    GiveAFinishedArmy();
    SetLevel(BuildingID::commandcenter, 2);
    AttackTheFirstArea(false);
    SetLevel(BuildingID::commandcenter, 3);
    DefendTheBase();
}

INSTANTIATE_TEST_SUITE_P(, TutorialOnOtherScreens,
                         testing::Values(Device{"persian", {1280, 720}, LanguageID::persian},
                                         Device{"squarePersian", {960, 720}, LanguageID::persian},
                                         Device{"arabic", {1024, 768}, LanguageID::arabic},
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

    // The next errand waits while the settings are open, and comes at the next look after they close.
    game.Tap("Main/Settings");
    game.RunFor(12s);
    EXPECT_EQ(line(), "");
    game.Tap("Settings/Close");
    if (game.Shown("TestAd"))
        game.Tap("TestAd/Close");
    game.RunUntil([this] { return !line().empty(); }, 11s);
    EXPECT_THAT(line(), HasSubstr("Build a Mine"));
}

TEST_F(TutorialJourney, SurvivesAPlayerWhoStrays) {
    game.Restart();
    FollowUntilShown("Buildings/Arrow");
    game.Tap("Shop/Close");

    // A placement that can no longer be paid for is cancelled at its confirm, and the shop leads back to it.
    FollowUntilShown("Build/Confirm");
    const auto stock = std::exchange(server.Account().stock, {});
    game.Sync();
    game.Tap("Build/Confirm");
    game.Step();
    EXPECT_FALSE(game.Shown("Build/Confirm"));
    EXPECT_TRUE(game.Shown("Main/Shop"));
    EXPECT_EQ(Received<Request::Build>().size(), 0u);
    server.Account().stock = stock;
    game.Sync();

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
    EXPECT_EQ(Received<Request::Rename>().size(), 0u);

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
    EXPECT_EQ(Received<Request::InstantBuild>().size(), 0u);

    // With one unit, the battle ends before its third finger.
    FollowUntilSaid("gloomfiends to battle");
    server.Account().units.resize(1);
    game.Sync();
    FollowUntilDone(Progress::completed);
    ExpectAFoundedBase();
}

// A speed-up that the gems do not reach goes unsent; the step waits for one that is sent, and says its line once.
TEST_F(TutorialJourney, WaitsForASpeedUpThatThePlayerCanPayFor) {
    game.Restart();
    FollowUntil([] { return tutorial().InstantTutorial; });
    const int gems = std::exchange(server.Account().stock.gems, 0);
    game.Sync();
    Select(BuildingID::camp);
    game.Tap("Options/instant");
    game.RunFor(5s);
    EXPECT_TRUE(tutorial().InstantTutorial);
    EXPECT_TRUE(tutorial().InstantArrow->active());
    EXPECT_EQ(line(), "");
    EXPECT_EQ(Received<Request::InstantBuild>().size(), 0u);

    server.Account().stock.gems = gems;
    game.Sync();
    Select(BuildingID::camp);
    game.Tap("Options/instant");
    EXPECT_FALSE(tutorial().InstantTutorial);
    FollowUntilSaid("recruit 5 Mudclad");
    EXPECT_EQ(Received<Request::InstantBuild>().size(), 1u);
    EXPECT_EQ(std::ranges::count(lines, "You Can Speed Up the Process by spending Gems, Tap on the Building!"), 1);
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

TEST_F(TutorialJourney, BringsTheBarracksBackIntoViewForAPlayerWhoLookedAway) {
    game.Restart();
    game.Resize({1680, 720});
    FollowUntil([] { return tutorial().TrainTutorial && tutorial().BuildingArrow; });
    const Ref<Object> arrow = tutorial().BuildingArrow;
    const auto inView = [&] {
        return Rect({0, 0}, Display::size()).Contains(OnScreen(arrow->worldPosition())) &&
               Rect({0, 0}, Display::size()).Contains(OnScreen(First(BuildingID::barracks).center()));
    };

    // Far out, with the base at the top edge, behind the bars: the hud is hidden, so only the arrow can show the way.
    // Picking a cabin there, or tapping the forest, which ends the selection, brings the barracks back.
    for (const bool onCabin : {true, false}) {
        View({21.8f, 1.9f}, 27.5f);
        game.TapAt(onCabin ? OnScreen(First(BuildingID::workercabin).center())
                           : Vec2(Display::size()) * Vec2(0.15f, 0.85f));
        LetViewSettle();
        EXPECT_EQ(Building::selectedInstanse, onCabin ? &First(BuildingID::workercabin) : nullptr);
        EXPECT_TRUE(arrow->active());
        EXPECT_TRUE(inView());
    }
    // Only the barracks' own selection takes the arrow down.
    game.TapAt(OnScreen(First(BuildingID::barracks).center()));
    game.RunFor(500ms);
    EXPECT_EQ(Building::selectedInstanse, &First(BuildingID::barracks));
    EXPECT_FALSE(arrow->active());

    FollowUntilDone(Progress::unitsTrained);
    FollowUntilDone(Progress::completed);
    ExpectAFoundedBase();
}

// The training step sends the view home. A player who was looking at the barracks just then, away from home, has it
// brought back, since home is where the view is going.
TEST_F(TutorialJourney, BringsTheBarracksIntoViewForAPlayerWhoWasLookingAtIt) {
    server.SetStart(Start::veteran);
    game.Restart();
    game.Resize({1024, 768});
    FollowUntilSaid("Aah Mira");
    game.Tap("Speaker/Confirm");
    View(First(BuildingID::barracks).center(), 11);
    FollowUntil([] { return tutorial().TrainTutorial && tutorial().BuildingArrow; });
    LetViewSettle();
    EXPECT_TRUE(PointedAt()) << "No pointer in sight as the training begins";
}

TEST_F(TutorialJourney, LetsADevelopedAccountThroughOnANewDevice) {
    server.SetStart(Start::veteran);
    game.Restart();
    // So narrow that the barracks starts out of view.
    game.Resize({1024, 768});
    server.Account().stock.gems = 0;
    FollowUntilDone(Progress::completed, 600s);
    EXPECT_EQ(Received<Request::Build>().size(), 0u);
    EXPECT_THAT(lines, Not(Contains(HasSubstr("Tap on the Building"))));
    EXPECT_TRUE(game.Shown("Main/Shop"));
}

// A developed base on a new device takes the tutorial over its own buildings. The arrow finds the barracks among camps
// that are being upgraded, and comes back to a base that is built anew under the step; the buttons, the defence's
// among them, wait for the tutorial's end.
TEST_F(TutorialJourney, HoldsADevelopedBaseToItsSteps) {
    server.SetStart(Start::veteran);
    game.Restart();
    FollowUntil([] { return tutorial().TrainTutorial; }, 600s);
    game.RunFor(8s);
    EXPECT_FALSE(game.Shown("Main/Button_PVE_Defense"));
    EXPECT_FALSE(game.Shown("Main/Shop"));

    // The veteran's camps stand finished; the one that has a level left starts on it.
    for (const Ref<Building>& building : home().buildings)
        if (building->id == BuildingID::camp)
            Send(Request::Upgrade{building->databaseID});
    game.Sync();
    ASSERT_TRUE(std::ranges::any_of(home().buildings, [](const Ref<Building>& building) {
        return building->id == BuildingID::camp && building->construction().inProgress();
    }));

    HomeGround::Vacate();
    HomeGround::Return();
    game.Sync();
    LetViewSettle();
    ASSERT_TRUE(tutorial().BuildingArrow);
    EXPECT_TRUE(tutorial().BuildingArrow->active());
    EXPECT_EQ(tutorial().BuildingArrow->parent()->Get<Building>()->id, BuildingID::barracks);
    FollowUntilDone(Progress::completed, 600s);
    game.RunFor(6s);
    EXPECT_TRUE(game.Shown("Main/Button_PVE_Defense"));
}

// A developed base on a new computer has a mine, a vault and a battery, a barracks past the level that its upgrade
// asks for, and a command center past those of the campaign's tutorials: the errands are passed over unasked, and the
// next one comes; the campaign is the player's own.
TEST_F(TutorialJourney, PassesOverTheErrandsThatADevelopedBaseHasDoneAndTheLevelsItIsPast) {
    server.SetStart(Start::veteran);
    game.Restart();
    FollowUntilDone(Progress::completed, 600s);
    FollowUntilDone(Progress::improveBase, 60s);
    FollowUntil([this] { return line().empty(); });
    for (const char* key : {Progress::buildStorages, Progress::upgradeBarracks})
        EXPECT_EQ(Settings::GetInt(key), Progress::fulfilled) << key;
    for (const char* words : {"Build a Mine", "Battery & Vault", "Upgrade the Barracks"})
        EXPECT_EQ(Said(words), 0) << words;
    EXPECT_EQ(Said("Lets keep improving our base"), 1);
    EXPECT_FALSE(game.Shown("StoreHint/Badge"));
    EXPECT_FALSE(tutorial().BuildingArrow);
    Look("story/veteran-errands-passed");

    for (const char* key : {Progress::pveAttack, Progress::pveDefence})
        EXPECT_EQ(Settings::GetInt(key), 1) << key;
    TapWorld(area().CellToWorld(Vec2(0.5f)));
    game.Tap("Missions/Attack");
    game.RunFor(3s);
    Look("story/veteran-campaign-attack");
    EXPECT_EQ(line(), "");
    EXPECT_FALSE(PointedAt());
    game.Tap("PVEAttack/Leave");
    game.RunFor(1s);
    game.Tap("Main/Button_PVE_Defense");
    game.Tap("Waves/Prepare");
    game.RunFor(1s);
    Look("story/veteran-defence-prepared");
    game.Tap("Defence/Leave");
    game.RunFor(3s);
    EXPECT_EQ(line(), "");
    ExpectButtonsShown("after a look at the campaign");
}

// A restart finds the barracks' errand asked for, and the barracks past the level that it asks for.
TEST_F(TutorialJourney, EndsTheBarracksErrandOfABarracksThatIsPastItsLevel) {
    Prepare(Start::veteran);
    Settings::SetInt(Progress::upgradeBarracks, Progress::asked);
    Settings::DeleteKey(Progress::improveBase);
    game.WaitUntilLoaded();
    FollowUntilDone(Progress::improveBase, 60s);
    EXPECT_EQ(Settings::GetInt(Progress::upgradeBarracks), Progress::fulfilled);
    EXPECT_EQ(Said("Upgrade the Barracks"), 0);
}

// What a developed base lacks is asked for as ever: here a battery, and the upgrade of a barracks at level 1.
TEST_F(TutorialJourney, AsksADevelopedBaseForWhatItLacks) {
    Play(Start::veteran);
    std::erase_if(server.Account().buildings,
                  [](const Server::Structure& building) { return building.kind == BuildingID::battery; });
    server.Account().First(BuildingID::barracks).level = 1;
    game.Launch();
    for (const char* key : {Progress::buildStorages, Progress::upgradeBarracks, Progress::improveBase})
        Settings::DeleteKey(key);
    game.WaitUntilLoaded();
    RunErrands({BuildingID::battery});
    EXPECT_EQ(Said("Upgrade the Barracks"), 1);
}

// The settings keep the progress of the account that they were written for. A lost password has the server make a
// new account, which takes the tutorial as on a new computer.
TEST_F(TutorialJourney, LeadsANewAccountOnAComputerWhoseTutorialWasAnothers) {
    Prepare(Start::newcomer);
    Settings::SetInt(Progress::heroSummoned, 1);
    Settings::SetFloat(UI_SummonPortal::taskStartTime_key, 1000);
    game.WaitUntilLoaded();
    const int64_t first = server.Account().id;
    game.RunFor(15s);
    EXPECT_EQ(line(), "") << "the progress from before it had an owner is the first account's";

    const std::map<std::string, int> computers{
        {Language::language_key, static_cast<int>(LanguageID::persian)}, {"VideoPlayed", 1}, {"AdsConsent", 1}};
    game.Launch();
    Platform::Credentials::Delete(Player::password_key);
    for (const auto& [key, value] : computers)
        Settings::SetInt(key, value);
    game.WaitUntilLoaded();
    ASSERT_NE(server.Account().id, first);
    for (const char* key :
         {Progress::pveAttack, Progress::pveDefence, Progress::improveBase, UI_SummonPortal::taskStartTime_key})
        EXPECT_FALSE(Settings::HasKey(key)) << key << " is the other account's";
    for (const auto& [key, value] : computers)
        EXPECT_EQ(Settings::GetInt(key), value) << key << " is the computer's";
    FollowUntilDone(Progress::completed);
    ExpectAFoundedBase();
    EXPECT_TRUE(server.Account().hero);
    RunErrands();
}

// The first area of an account at level 2 was cleared on another computer: there is nothing to attack.
TEST_F(TutorialJourney, PassesOverTheCampaignAttackWhereTheAreaIsCleared) {
    Play(Start::newcomer);
    const int cleared = area().id;
    std::erase_if(server.Account().fiends, [&](const Server::Fiend& fiend) { return fiend.area == cleared; });
    std::erase_if(server.Account().campaignBuildings, [&](const Server::Structure& building) {
        return building.area == cleared && building.kind == BuildingID::gloomfiendhouse;
    });
    GiveAFinishedArmy();
    server.Account().First(BuildingID::commandcenter).level = 2;
    game.Launch();
    Settings::SetInt(Progress::pveAttack, 0);
    game.WaitUntilLoaded();

    FollowUntilDone(Progress::pveAttack, 60s);
    game.RunFor(2s);
    Look("story/cleared-area-passed");
    EXPECT_THAT(lines, IsEmpty());
    EXPECT_FALSE(tutorial().DontOpenMissions);
    ExpectButtonsShown("after the pass-over");
    ExpectAQuietNextLaunch();
}

// An account at level 3 whose settings are gone takes the first tutorial, whose base is built anew, and then the
// defence, once.
TEST_F(TutorialJourney, DefendsOnceAfterTheFirstTutorialOfAnAccountAtLevelThree) {
    Play(Start::newcomer);
    server.Account().First(BuildingID::commandcenter).level = 3;
    game.Launch();
    Settings::DeleteAll();
    game.WaitUntilLoaded();
    FollowUntilDone(Progress::completed);
    DefendTheBase();
    RunErrands();
    game.RunFor(30s);
    EXPECT_EQ(line(), "");
    EXPECT_EQ(Said("We're making great progress!"), 1);
    ExpectButtonsShown("after the defence");
    ExpectAQuietNextLaunch();
}

// The command center passes the level of a campaign tutorial while its start waits for a busy base: it is passed over
// as at a launch past that level.
TEST_F(TutorialJourney, PassesOverACampaignTutorialWhoseLevelIsPassedWhileItWaits) {
    struct Case {
        int from;
        const char* key;
    };
    for (const auto [from, key] : {Case{2, Progress::pveAttack}, Case{3, Progress::pveDefence}}) {
        SCOPED_TRACE(key);
        ReturnAtLevel(from, key);
        GiveAFinishedArmy();
        game.WaitUntilLoaded();

        game.Tap("Main/Shop");
        game.RunFor(10s);
        SetLevel(BuildingID::commandcenter, from + 1);
        EXPECT_EQ(Settings::GetInt(key), 1);
        game.Tap("Shop/Close");
        game.RunFor(30s);
        EXPECT_EQ(line(), "");
        EXPECT_FALSE(tutorial().DontOpenMissions);
        ExpectButtonsShown("after the pass-over");
    }
}

// A tutorial that has begun in this run ends as before when the command center passes its level: here from its second
// line, from its first, and from the line after the timeline of a defence that the player opened first.
TEST_F(TutorialJourney, EndsACampaignTutorialUnderWayWhenItsLevelIsPassed) {
    struct Case {
        int from;
        const char* said;
        bool defendsFirst;
    };
    for (const auto [from, said, defendsFirst] :
         {Case{2, "Guarded By", false}, Case{3, "great progress", false}, Case{3, "Shss!", true}}) {
        SCOPED_TRACE(said);
        lines.clear();
        ReturnAtLevel(from, from == 2 ? Progress::pveAttack : Progress::pveDefence);
        GiveAFinishedArmy();
        game.WaitUntilLoaded();
        // The first area is attacked with the hero too.
        Send(Request::SummonHero{Data::HeroID::sylvia});
        game.Sync();
        if (defendsFirst) {
            game.Tap("Main/Button_PVE_Defense");
            game.Tap("Waves/Prepare");
            game.Tap("Defence/Defend");
            LeaveBattle("Defence");
        }

        FollowUntilSaid(said);
        SetLevel(BuildingID::commandcenter, from + 1);
        if (from == 2) {
            AttackTheFirstArea(false);
        } else {
            DefendTheBase();
            EXPECT_EQ(Said("They'll be attacking each day"), 1);
        }
        game.RunFor(30s);
        EXPECT_EQ(line(), "");
        ExpectButtonsShown("after the tutorial");
    }
}

// At level 3 the defence's button shows as the base loads. A player who defends before the tutorial asks, at once or in
// the second between its start's look at a free base and its first line, has that defence lead the tutorial, which is
// heard once and gives the buttons back at its end.
TEST_F(TutorialJourney, LeadsOneDefenceTutorialForAPlayerWhoDefendsFirst) {
    // Times are from the command center's first look at level 3.
    double built = 0;
    const auto returnAtLevelThree = [&] {
        ReturnAtLevel(3, Progress::pveDefence);
        game.RunUntil(
            [] { return BuildGrid::instanse() && BuildGrid::instanse()->getBuilding(BuildingID::commandcenter); });
        built = Time::elapsed();
        game.WaitUntilLoaded();
    };
    // To a player who waits, the start says its line a second after its look at a free base: 6 s, and 1 s more.
    returnAtLevelThree();
    game.RunUntil([this] { return !line().empty(); }, 20s);
    ASSERT_THAT(line(), HasSubstr("We're making great progress!"));
    const double lineAt = Time::elapsed() - built;
    constexpr double inTheStartsLastSecond = 6.5;
    ASSERT_GT(inTheStartsLastSecond, lineAt - 1) << "The tap would come before the start's look at the base";
    ASSERT_LT(inTheStartsLastSecond, lineAt) << "The tap would come after the start's line";

    for (const bool inTheLastSecond : {false, true}) {
        SCOPED_TRACE(inTheLastSecond ? "in the last second" : "at once");
        lines.clear();
        returnAtLevelThree();
        if (inTheLastSecond)
            game.RunUntil([&] { return Time::elapsed() - built >= inTheStartsLastSecond; });
        ASSERT_EQ(line(), "");

        game.Tap("Main/Button_PVE_Defense");
        game.Tap("Waves/Prepare");
        game.RunFor(2s);
        EXPECT_EQ(line(), "");
        game.Tap("Defence/Defend");
        LeaveBattle("Defence");
        FollowUntilSaid("Shss!");
        DefendTheBase();
        game.RunFor(30s);
        EXPECT_EQ(line(), "");
        EXPECT_EQ(Said("Shss!"), 1);
        EXPECT_EQ(Said("They'll be attacking each day"), 1);
        EXPECT_EQ(Said("We're making great progress!"), 0);
        EXPECT_FALSE(PointedAt());
        ExpectButtonsShown("after the defence");
    }
    ExpectAQuietNextLaunch();
}

class TutorialBySight : public TutorialJourney, public testing::WithParamInterface<Device> {
protected:
    /// Pans the view a screen at a time, as a player who looks around the base, until no pointer is in sight.
    void LookAway() {
        const Vec2 size(Display::size());
        for (int pan = 0; pan < 4 && PointedAt(); ++pan) {
            game.Drag(size * Vec2(0.8f, 0.5f), size * Vec2(0.2f, 0.5f));
            LetViewSettle();
        }
        ASSERT_FALSE(PointedAt());
    }

    /// The building nearest the middle of the screen, but for walls and the one pointed at: what a player taps who
    /// looks at what is before them.
    static const Building* NearestOther() {
        const auto away = [](const Building& building) {
            return glm::distance(OnScreen(building.center()), Vec2(Display::size()) / 2.f);
        };
        const Building* nearest = nullptr;
        for (const Ref<Building>& building : home().buildings)
            if (building->object().active() && building->id != BuildingID::wall && InView(*building) &&
                building.get() != Pointed() && (!nearest || away(*building) < away(*nearest)))
                nearest = building.get();
        return nearest;
    }
};

// A developed base on a new device, played by what is on the screen alone. Where a step hides the buttons, what it
// points at is in view when it begins, and comes back into view after the player has looked away and picked another
// building.
TEST_P(TutorialBySight, KeepsThePointerInViewOfADevelopedBase) {
    server.SetStart(Start::veteran);
    game.Launch();
    Settings::SetInt(Language::language_key, static_cast<int>(GetParam().language));
    game.Resize(GetParam().size);
    game.WaitUntilLoaded();
    KeepAlbum(GetParam().name, Pictures::pointers);
    FollowUntil([] { return tutorial().TrainTutorial; }, 600s);
    LetViewSettle();
    EXPECT_FALSE(game.Shown("Main/Shop"));
    EXPECT_TRUE(PointedAt()) << "No pointer in sight as the training begins";

    LookAway();
    const Building* other = NearestOther();
    ASSERT_TRUE(other);
    game.TapAt(OnScreen(other->center()));
    game.RunFor(500ms);
    LetViewSettle();
    ASSERT_EQ(Building::selectedInstanse, other);
    Look(fmt::format("story/{}-picked-{}", GetParam().name, NameOf(other->id)));
    EXPECT_TRUE(PointedAt()) << "No pointer in sight after picking the " << NameOf(other->id);

    FollowUntilDone(Progress::unitsTrained);
    FollowUntilDone(Progress::completed, 600s);
    EXPECT_TRUE(game.Shown("Main/Shop"));
}

INSTANTIATE_TEST_SUITE_P(, TutorialBySight,
                         testing::Values(Device{"veteran", {1280, 720}, LanguageID::english},
                                         Device{"veteranPersian", {1024, 768}, LanguageID::persian}),
                         [](const auto& test) { return test.param.name; });

// A login that answers late, as after a change of account, leaves the scene for a while with the other account's
// progress in the settings. None of it is acted on before the login has claimed it: the summon under way gives the new
// account no hero, and the finished tutorial no Edit button through its first.
TEST_F(TutorialJourney, ActsOnNothingOfAnotherAccountsProgressBeforeALateLogin) {
    Play(Start::newcomer);
    game.Launch();
    Platform::Credentials::Delete(Player::password_key);
    Settings::DeleteKey(Progress::heroSummoned);
    Settings::SetFloat(UI_SummonPortal::taskStartTime_key, 0);
    server.script().DelayNext(RequestsID::AUTH, 6s);
    game.WaitUntilLoaded();
    game.RunFor(15s);
    EXPECT_THAT(Received<Request::SummonHero>(), IsEmpty());
    EXPECT_NE(Settings::GetInt(Progress::heroSummoned), 1);

    FollowUntilDone(Progress::completed);
    EXPECT_EQ(Received<Request::SummonHero>().size(), 1u);
    game.Tap("Main/Army");
    game.RunFor(1s);
    Look("story/late-login-army");
    EXPECT_TRUE(game.Shown("Army/Heroes/sylvia"));
    EXPECT_FALSE(game.Shown("Army/Edit"));
}

// The account's own summon under way is taken up all the same, once the late login has claimed it.
TEST_F(TutorialJourney, TakesUpTheAccountsOwnSummonAfterALateLogin) {
    Play(Start::newcomer);
    server.Account().hero.reset();
    game.Launch();
    Settings::DeleteKey(Progress::heroSummoned);
    Settings::SetFloat(UI_SummonPortal::taskStartTime_key, 0);
    server.script().DelayNext(RequestsID::AUTH, 6s);
    game.WaitUntilLoaded();
    game.RunUntil([&] { return server.Account().hero.has_value(); }, 20s);
    EXPECT_EQ(Settings::GetInt(Progress::heroSummoned), 1);
}

// A tall building's top stands over the ground of what is behind it, and so may the tip of the arrow over it. A tap on
// the arrow, at its tip or a little below means the building that it points at all the same; any other tap goes by the
// ground.
class TutorialArrow : public TutorialJourney {
protected:
    static bool ArrowUp() { return tutorial().BuildingArrow && tutorial().BuildingArrow->active(); }

    static const Building* GroundUnder(Vec2 pixel) {
        return home().BuildingAt(home().WorldToCell(Camera::main()->ScreenToWorld(pixel))).get();
    }

    /// What a tap there selects.
    std::string TapAt(Vec2 pixel) {
        game.TapAt(pixel);
        game.RunFor(500ms);
        return Building::selectedInstanse ? std::string(NameOf(Building::selectedInstanse->id)) : "nothing";
    }

    /// A point of the building's picture, in shares of the way up from the middle of its ground to the top of its roof,
    /// and of its half width to the right.
    static Vec2 OnPicture(const Building& building, Vec2 share) {
        const Vec2 ground = building.center();
        const Vec2 up = building.look().top() - ground;
        const float across = home().CellToWorld(Vec2(building.footprint().end().x, building.currentY())).x - ground.x;
        return Camera::main()->WorldToScreen(ground + Vec2(across * share.x, 0) + up * share.y);
    }

    void EndSelection() {
        const auto ground = OnBareGround();
        ASSERT_TRUE(ground);
        EXPECT_EQ(TapAt(*ground), "nothing");
    }

    /// Follows the first tutorial and the storages' errand to the barracks' errand, whose line is confirmed.
    void ComeToTheBarracksErrand() {
        FollowUntilDone(Progress::completed);
        FollowUntilSaid("Battery & Vault");
        game.Tap("Speaker/Confirm");
        game.RunUntil([this] { return !game.Shown("Prompts/Arrow"); }, 6s);
        for (BuildingID kind : {BuildingID::mine, BuildingID::battery, BuildingID::vault})
            Buy(kind);
        FollowUntilSaid("Upgrade the Barracks");
        game.Tap("Speaker/Confirm");
        game.RunFor(1s);
        LetViewSettle();
    }
};

// On a newcomer's base as the tutorial lays it out, the arrow's tip is over the ground of the camp.
TEST_F(TutorialArrow, TakesATapOnTheTrainingArrowForTheBarracks) {
    game.Restart();
    FollowUntil([] { return tutorial().TrainTutorial && tutorial().BuildingArrow; });
    LetViewSettle();
    ASSERT_EQ(Pointed(), &First(BuildingID::barracks));
    const Vec2 tip = OnArrow({0.5f, 1});
    ASSERT_EQ(GroundUnder(tip), &First(BuildingID::camp)) << "The layout no longer puts the tip over another building";
    ASSERT_TRUE(PointedAt());
    EXPECT_EQ(GroundUnder(*PointedAt()), &First(BuildingID::camp)) << "The journeys tap where the camp stands";
    Look("story/arrow-training");

    for (const Vec2 spot : {Vec2(0.5f, 1), Vec2(0.5f, 0.4f), Vec2(0.3f, 1.3f)}) {
        EXPECT_EQ(TapAt(OnArrow(spot)), "barracks") << spot.x << " " << spot.y;
        EXPECT_FALSE(ArrowUp());
        // With the arrow down, the same spot is the camp's ground again, and the arrow comes back.
        EXPECT_EQ(TapAt(tip), "camp");
        EXPECT_TRUE(ArrowUp());
    }
    // Played by the arrow alone from here.
    EndSelection();
    FollowUntilDone(Progress::unitsTrained);
    FollowUntilDone(Progress::completed);
    ExpectAFoundedBase();
}

// A person taps the building that the arrow means where it is drawn, on its roof as often as at its door, though the
// ground under much of its roof is the camp's or the blaster's. A tap on another building's own picture, outside the
// barracks', still picks that one.
TEST_F(TutorialArrow, TakesATapOnThePointedBuildingsPictureForIt) {
    game.Restart();
    FollowUntil([] { return tutorial().TrainTutorial && tutorial().BuildingArrow; });
    LetViewSettle();
    const Building& barracks = First(BuildingID::barracks);
    ASSERT_EQ(Pointed(), &barracks);
    Look("story/arrow-roof");
    // Over its roof, from the ridge to the eaves, and at its door and its window.
    std::set<std::string> groundsUnder;
    for (const Vec2 share : {Vec2(0.04f, 0.6f), Vec2(0.18f, 0.83f), Vec2(-0.03f, 0.71f), Vec2(0.21f, 0.67f),
                             Vec2(-0.26f, 0.63f), Vec2(0.31f, 0.53f), Vec2(-0.14f, 0.52f), Vec2(0.09f, 0.48f),
                             Vec2(-0.1f, 0.38f), Vec2(-0.43f, 0.14f), Vec2(-0.02f, 0.16f)}) {
        const Vec2 pixel = OnPicture(barracks, share);
        const Building* under = GroundUnder(pixel);
        groundsUnder.insert(under ? std::string(NameOf(under->id)) : "nothing");
        EXPECT_EQ(TapAt(pixel), "barracks") << share.x << " " << share.y;
        EndSelection();
    }
    EXPECT_TRUE(groundsUnder.contains("camp") && groundsUnder.contains("blaster"))
        << "The layout no longer puts the barracks' roof over the ground of others";

    // Beside its roof, within the box of its picture: the camp's yard and the blaster's stand.
    for (const auto& [share, other] :
         {std::pair(Vec2(-0.65f, 0.96f), "camp"), std::pair(Vec2(-0.82f, 0.57f), "blaster")}) {
        const Vec2 pixel = OnPicture(barracks, share);
        ASSERT_TRUE(ArrowUp());
        EXPECT_EQ(TapAt(pixel), other);
        EXPECT_TRUE(ArrowUp());
        EndSelection();
    }
    FollowUntilDone(Progress::unitsTrained);
    FollowUntilDone(Progress::completed);
    ExpectAFoundedBase();
}

// The errand's arrow behaves as the training's: down only while the barracks is selected. It comes back to a base built
// anew, and goes for good once the upgrade is under way.
TEST_F(TutorialArrow, KeepsTheErrandsArrowOnTheBarracksUntilItsUpgradeBegins) {
    game.Launch();
    Settings::SetInt(Language::language_key, static_cast<int>(LanguageID::persian));
    game.WaitUntilLoaded();
    ComeToTheBarracksErrand();
    const auto barracks = [this] { return &First(BuildingID::barracks); };
    ASSERT_EQ(Pointed(), barracks());
    EXPECT_TRUE(PointedAt()) << "No pointer in sight as the errand begins";
    Look("story/arrow-errand");

    // The actors are made anew with the base, below.
    const auto onCenter = [this] { return OnScreen(First(BuildingID::commandcenter).center()); };
    EXPECT_EQ(TapAt(onCenter()), "commandcenter");
    EXPECT_TRUE(ArrowUp());
    EXPECT_EQ(TapAt(OnArrow({0.5f, 1.25f})), "barracks");
    EXPECT_FALSE(ArrowUp());
    EndSelection();
    EXPECT_TRUE(ArrowUp());
    EXPECT_EQ(TapAt(OnArrow({0.5f, 0.5f})), "barracks");
    EXPECT_FALSE(ArrowUp());
    EndSelection();
    EXPECT_EQ(TapAt(OnPicture(*barracks(), {0.04f, 0.6f})), "barracks") << "on its roof";
    EndSelection();

    HomeGround::Vacate();
    HomeGround::Return();
    game.Sync();
    LetViewSettle();
    EXPECT_EQ(Pointed(), barracks()) << "after the base was built anew";

    // The player follows the arrow and starts the upgrade; nothing points at the barracks after that.
    lines.clear();
    FollowUntilShown("Options/upgrade");
    ASSERT_EQ(Building::selectedInstanse, barracks());
    game.Tap("Options/upgrade");
    game.Tap("Upgrade/Start");
    ASSERT_TRUE(barracks()->construction().inProgress());
    bool pointed = false;
    const auto watchUntil = [&](const std::function<bool()>& done) {
        game.RunUntil(
            [&] {
                pointed = pointed || tutorial().BuildingArrow;
                return done();
            },
            300s);
    };
    for (const auto pixel : {std::optional(onCenter()), OnBareGround()}) {
        ASSERT_TRUE(pixel);
        game.TapAt(*pixel);
        watchUntil([frame = 0]() mutable { return ++frame > 60; });
    }
    HomeGround::Vacate();
    HomeGround::Return();
    game.Sync();
    watchUntil([] { return Settings::GetInt(Progress::upgradeBarracks) == Progress::fulfilled; });
    EXPECT_FALSE(pointed) << "an arrow over the barracks under its upgrade";
    EXPECT_TRUE(server.Account().Has(BuildingID::barracks, 2));
    FollowUntilDone(Progress::improveBase);
    EXPECT_EQ(Said("Upgrade the Barracks"), 0);
    EXPECT_FALSE(tutorial().BuildingArrow);
}

} // namespace
} // namespace Testing
