/*
 * Plays through what a player does with the buildings of the base: selecting, moving, upgrading,
 * finishing, collecting and boosting. The game often acts before the server answers, so many tests
 * script a delay or a refusal and check that the game shows the change at once and takes it back
 * if need be. Changes made directly to the server's account reach the game with a sync, and a test
 * that leaves the sync out does so to keep the two apart for a while. `Sent` counts requests over
 * the whole test, which is why some expectations compare with an earlier count.
 */
#include "engine/animation/Animator.h"
#include "game/common/Tutorial.h"
#include "game/screens/home/UI_BuildingUpgrade.h"
#include "game/screens/home/UI_UnitInfo.h"
#include "game/world/actors/Hero.h"
#include "game/world/building/BuildingLook.h"
#include "game/world/building/Construction.h"
#include "journeys/home/HomeJourney.h"
#include "protocol/BaseMessages.h"

namespace Testing {

using testing::ElementsAre;
using testing::HasSubstr;

class BuildingsJourney : public HomeJourney {
protected:
    // Reads the name of the first child in each active panel, in the order of the strip, so the
    // tests compare the order of the options as well as their presence. The strip has to exist,
    // and an active panel must not be empty.
    std::vector<std::string> Options() const {
        std::vector<std::string> shown;
        for (const Object* panel : game.Find("Options/Strip")->children())
            if (panel->active())
                shown.push_back(panel->children().front()->name());
        return shown;
    }

    void OpenUpgrade(BuildingID id) {
        Select(id);
        game.Tap("Options/upgrade");
        game.RunFor(500ms);
    }

    /// A veteran's building, put back to level 1 so that it has room to grow.
    Building& Upgrade(BuildingID id) {
        SetLevel(id, 1);
        OpenUpgrade(id);
        game.Tap("Upgrade/Start");
        return First(id);
    }
};

TEST_F(BuildingsJourney, SelectsAndDescribes) {
    Play(Start::veteran);
    Select(BuildingID::nuke);
    EXPECT_EQ(game.Text("Selection/Name"), Language::GetBuildingName(BuildingID::nuke));
    Look("home/selected");

    game.Tap("Options/info");
    game.RunFor(500ms);
    EXPECT_THAT(game.Text("Info/Description"), HasSubstr("long-range explosive shells"));
    // Opening the information ends the selection, so the next part has to select a building again.
    EXPECT_FALSE(Building::selectedInstanse);
    Look("home/info");
    game.Tap("Info/Close");
    game.RunFor(500ms);

    Select(BuildingID::vault);
    // Column -3 lies outside the grid, whose columns start at 0, so this tap meets no building and
    // ends the selection.
    TapWorld(home().CellToWorld(-3, 20));
    EXPECT_FALSE(game.Shown("Options/Strip"));
    EXPECT_FALSE(game.Shown("Selection/Name"));
}

TEST_F(BuildingsJourney, OffersEachKindItsOwnOptions) {
    Play(Start::veteran);
    const std::pair<BuildingID, std::vector<std::string>> cases[] = {
        {BuildingID::mine, {"info", "upgrade", "boost"}},     {BuildingID::barracks, {"info", "upgrade", "train"}},
        {BuildingID::spelllab, {"info", "upgrade", "spell"}}, {BuildingID::warforge, {"info", "upgrade", "research"}},
        {BuildingID::portal, {"info", "heroUpgrade"}},        {BuildingID::workercabin, {"info"}},
    };
    for (const auto& [id, options] : cases) {
        Select(id);
        EXPECT_EQ(Options(), options) << Data::NameOf(id);
    }

    // Without a hero the portal must still offer the same two options, so nothing about the strip
    // may depend on her being there.
    Destroy(First(BuildingID::portal).currentHero);
    Select(BuildingID::portal);
    EXPECT_THAT(Options(), ElementsAre("info", "heroUpgrade"));
}

TEST_F(BuildingsJourney, MovesABuildingOnlyToAFreePlace) {
    Play(Start::newcomer);
    Building& cabin = Select(BuildingID::workercabin);
    const Vec2i start = cabin.footprint().first();

    // The command center already fills this cell. The move stays pending with its base area shown
    // until the tap elsewhere, which puts the cabin back without sending anything.
    DragTo(cabin, First(BuildingID::commandcenter).footprint().first());
    EXPECT_TRUE(cabin.look().baseAreaShown());
    View(cabin.center(), 12);
    Look("home/move-red");
    TapWorld(home().CellToWorld(-3, 20));
    EXPECT_EQ(cabin.footprint().first(), start);
    EXPECT_EQ(Sent(RequestsID::REPLACE), 0);

    Select(BuildingID::workercabin);
    const Vec2i free = home().GetBestBuildingPlace(2, 2);
    const Vec2 press = OnScreen(cabin.center());
    // The press takes hold of the middle of the cabin, so the goal is that middle shifted by the
    // way from the cabin's position to the free cell. Aiming at the cell itself would be off by
    // the distance from position to middle.
    const Vec2 goal = OnScreen(cabin.center() + home().CellToWorld(free) - cabin.position());
    using Phase = PointerEvent::Phase;
    // The finger goes down and moves but is not lifted yet, so that the picture shows the drag
    // over a free place. The `Up` event after it is what completes the move.
    for (const PointerEvent& event : {PointerEvent{Phase::Down, press}, PointerEvent{Phase::Move, goal}}) {
        Runtime::current().Post(event);
        game.Step();
    }
    Look("home/move-green");
    Runtime::current().Post(PointerEvent{Phase::Up, goal});
    game.RunFor(200ms);
    EXPECT_FALSE(cabin.look().baseAreaShown());
    EXPECT_EQ(server.Account().First(BuildingID::workercabin).cell, (Server::Cell{free.x, free.y}));
}

TEST_F(BuildingsJourney, PutsARefusedMoveBack) {
    Play(Start::newcomer);
    Building& cabin = Select(BuildingID::workercabin);
    const Vec2i start = cabin.footprint().first();
    const Vec2i free = home().GetBestBuildingPlace(2, 2);

    server.script().RefuseNext(RequestsID::REPLACE);
    DragTo(cabin, free);
    game.RunFor(200ms);
    EXPECT_EQ(Sent(RequestsID::REPLACE), 1);
    EXPECT_EQ(cabin.footprint().first(), start);
    // Taking the move back must also free the cells that the cabin held for a moment, or they
    // would stay blocked with nothing on them.
    EXPECT_TRUE(home().checkCellWalkable(free.x, free.y));

    server.script().DelayNext(RequestsID::REPLACE, 3s);
    DragTo(cabin, free);
    // Clears the selection left by the drag, so that the check below shows whether the new tap
    // selects anything while the answer is still on its way.
    cabin.Deselected();
    Select(BuildingID::workercabin);
    EXPECT_FALSE(Building::selectedInstanse) << "until the answer comes";
    game.RunFor(3s);
    EXPECT_EQ(Select(BuildingID::workercabin).footprint().first(), free);
    EXPECT_EQ(Building::selectedInstanse, &cabin);
}

TEST_F(BuildingsJourney, UpgradesAheadOfTheServer) {
    Play(Start::veteran);
    SetLevel(BuildingID::blaster, 1);
    OpenUpgrade(BuildingID::blaster);
    EXPECT_EQ(game.Text("Upgrade/Level"), "Upgrade to Level 2");
    EXPECT_EQ(game.Text("Upgrade/Gold"), "900");
    Look("home/upgrade");

    // The answer takes a second, so the construction seen right after the tap is the game's own
    // doing.
    server.script().DelayNext(RequestsID::UPGRADE, 1s);
    game.Tap("Upgrade/Start");
    Building& blaster = First(BuildingID::blaster);
    EXPECT_TRUE(blaster.isCons());
    game.RunFor(8s);
    EXPECT_EQ(game.Text("Main/Builders"), "3/4");
    EXPECT_TRUE(blaster.builderAssigned);
    Select(BuildingID::blaster);
    EXPECT_THAT(Options(), ElementsAre("info", "instant"));
    Look("home/upgrading");

    // Holding the sync back lets the game reach level 2 by its own clock, while the count of free
    // builders still waits for word from the server.
    server.script().DelayNext(RequestsID::SYNC, 15s);
    game.RunUntil([&] { return blaster.level() == 2; }, 15s);
    EXPECT_EQ(game.Text("Main/Builders"), "3/4") << "no sync has told of the end yet";
    game.Tap("Options/instant");
    EXPECT_EQ(Sent(RequestsID::INSTANTBUILD), 0) << "the button outlived the construction";
    game.RunUntil([&] { return game.Text("Main/Builders") == "4/4"; }, 20s);
    EXPECT_EQ(blaster.level(), 2);
    EXPECT_EQ(blaster.look().levelIndex(), 2);
    EXPECT_FALSE(blaster.builderAssigned);
    EXPECT_FALSE(game.Shown("Main/BuildBar"));
}

TEST_F(BuildingsJourney, FinishesWithGemsIfThereAreEnough) {
    Play(Start::veteran);
    Building& vault = Upgrade(BuildingID::vault);
    for (const int gems : {0, 1}) {
        server.Account().stock.gems = gems;
        game.Sync();
        Select(BuildingID::vault);
        game.Tap("Options/instant");
        // With 0 gems the vault stays at level 1, and with 1 gem it reaches level 2 before any
        // sync.
        EXPECT_EQ(vault.level(), 1 + gems);
    }
    game.RunFor(300ms);
    Look("home/finished");
    game.Sync();
    EXPECT_EQ(vault.level(), 2);
    EXPECT_EQ(player().data->gems, 0);
}

TEST_F(BuildingsJourney, TakesARefusedFinishBack) {
    Play(Start::veteran);
    Building& vault = Upgrade(BuildingID::vault);
    game.Sync();
    // The gems were spent elsewhere, and no sync has said so yet.
    Select(BuildingID::vault);
    // The vault is selected before the gems go, and without a sync the game still believes it can
    // pay. So it sends the request, the server refuses, and the sync must bring back level 1, the
    // construction and its builder.
    server.Account().stock.gems = 0;
    game.Tap("Options/instant");
    game.Sync();
    EXPECT_EQ(Sent(RequestsID::INSTANTBUILD), 1);
    EXPECT_EQ(vault.look().levelIndex(), 1);
    EXPECT_TRUE(vault.construction().inProgress());
    EXPECT_TRUE(vault.builderAssigned);
}

TEST_F(BuildingsJourney, TellsTheTutorialOnlyOfAFinishThatWasSent) {
    Play(Start::veteran);
    int finishes = 0;
    tutorial().BuildTutorialComplete.Subscribe(&player(), [&] { ++finishes; });
    struct Case {
        const char* name;
        int gems;
        bool timeUp;
        bool sent;
    };
    for (const auto& [name, gems, timeUp, sent] :
         {Case{"too few gems", 0, false, false}, Case{"nothing under construction", 100, true, false},
          Case{"sent", 100, false, true}}) {
        SCOPED_TRACE(name);
        // The first case leaves its construction running, so each round drops any that remains
        // before it starts a new upgrade.
        server.Account().First(BuildingID::vault).doneAt.reset();
        Building& vault = Upgrade(BuildingID::vault);
        server.Account().stock.gems = gems;
        game.Sync();
        Select(BuildingID::vault);
        if (timeUp) {
            // The strip stays open on a building whose time ran out before any sync said so.
            server.script().DelayNext(RequestsID::SYNC, 15s);
            // The game's own clock ends the construction here. The button is then still there to
            // tap, with nothing left to finish.
            game.RunUntil([&] { return !vault.isCons(); }, 70s);
        }
        ASSERT_EQ(vault.isCons(), !timeUp);
        const int before = Sent(RequestsID::INSTANTBUILD);
        finishes = 0;
        // Raised before each tap: a finish that is sent must lower it and raise the event once,
        // and one that is not must leave both alone.
        tutorial().InstantTutorial = true;
        game.Tap("Options/instant");
        EXPECT_EQ(Sent(RequestsID::INSTANTBUILD) - before, sent ? 1 : 0);
        EXPECT_EQ(tutorial().InstantTutorial, !sent);
        EXPECT_EQ(finishes, sent ? 1 : 0);
        tutorial().InstantTutorial = false;
        game.Sync();
    }
}

TEST_F(BuildingsJourney, ShowsAGrandLevelFromItsOwnAtlasAndGoesBack) {
    Play(Start::veteran);
    const auto figureOf = [&](BuildingID id) {
        // The first frame's name tells which atlas the figure comes from. For the vault at level 8
        // the format below gives "grand/vault_8/level_8".
        return First(id).look().object().GetAllInChildren<Animator>().at(0)->state()->frames.at(0)->name;
    };
    for (const auto& [id, level] : {std::pair(BuildingID::mine, 10),
                                    {BuildingID::powerplant, 9},
                                    {BuildingID::vault, 8},
                                    {BuildingID::battery, 7},
                                    {BuildingID::blaster, 6},
                                    {BuildingID::javelineer, 6}}) {
        SetLevel(id, level);
        EXPECT_EQ(figureOf(id), fmt::format("grand/{0}_{1}/level_{1}", Data::NameOf(id), level));
    }
    Look("home/grand");
    // Going back down must also leave the grand atlas, so that a vault at level 5 does not keep
    // its former picture.
    SetLevel(BuildingID::vault, 5);
    EXPECT_EQ(figureOf(BuildingID::vault), "buildings/vault/level_5");
}

TEST_F(BuildingsJourney, TakesARefusedUpgradeBack) {
    Play(Start::veteran);
    // One takes time, and the other is finished at once.
    for (BuildingID id : {BuildingID::vault, BuildingID::wall}) {
        server.script().RefuseNext(RequestsID::UPGRADE);
        Building& building = Upgrade(id);
        // The vault is now under construction, while the wall is already at level 2. Either way
        // the refusal has to lead back to level 1 with no builder held.
        EXPECT_TRUE(building.isCons() || building.level() == 2);
        game.Sync();
        EXPECT_FALSE(building.isCons());
        EXPECT_FALSE(building.builderAssigned);
        EXPECT_EQ(building.look().levelIndex(), 1);
    }
}

TEST_F(BuildingsJourney, SaysWhyAnUpgradeCannotStart) {
    Play(Start::veteran);
    const auto reasonFor = [&](BuildingID id) {
        // Syncs first, because the cases below edit the server's account and the game would
        // otherwise judge by its old copy.
        game.Sync();
        OpenUpgrade(id);
        game.Tap("Upgrade/Start");
        std::string reason = game.Text("Upgrade/Reason");
        game.RunFor(1100ms);
        Look("home/upgrade-refused");
        game.Tap("Upgrade/Close");
        return reason;
    };

    OpenUpgrade(BuildingID::commandcenter);
    EXPECT_TRUE(game.Shown("Upgrade/MaxLevel"));
    Look("home/upgrade-highest");
    game.Tap("Upgrade/Close");

    Server::Account& account = server.Account();
    // Each case sets up one more obstacle. Here the command center, at level 1, is too low for a
    // blaster that wants to go beyond level 3.
    account.First(BuildingID::blaster).level = 3;
    account.First(BuildingID::commandcenter).level = 1;
    EXPECT_THAT(reasonFor(BuildingID::blaster), testing::EndsWith(" Upgrade is Required"));

    // Lifts the first obstacle, as it would otherwise hide the next. The cabins then go, and with
    // them the workers.
    account.First(BuildingID::commandcenter).level = 5;
    std::erase_if(account.buildings, [](const auto& building) { return building.kind == BuildingID::workercabin; });
    EXPECT_EQ(reasonFor(BuildingID::blaster), "You do not have available worker");
    // There is still no worker either, so this also shows that missing resources are named before
    // a missing worker.
    account.stock.gold = 0;
    EXPECT_EQ(reasonFor(BuildingID::blaster), "You do not have enough resources");
    EXPECT_EQ(Sent(RequestsID::UPGRADE), 0);
}

TEST_F(BuildingsJourney, ListsWhatTheCommandCenterNeeds) {
    Play(Start::newcomer);
    OpenUpgrade(BuildingID::commandcenter);
    EXPECT_EQ(game.Text("Upgrade/Required/blaster/Badge"), "x2");
    EXPECT_FALSE(game.Shown("Upgrade/Required/workercabin"));
    Look("home/upgrade-required");
    game.Tap("Upgrade/Start");
    EXPECT_EQ(Sent(RequestsID::UPGRADE), 0);
}

TEST_F(BuildingsJourney, LetsGoOfABuildingThatTheServerDrops) {
    Play(Start::veteran);
    const auto drop = [&](BuildingID id) {
        // The id comes from the game's building and the entry is erased from the server's account,
        // so the game learns of the loss in the sync that follows.
        Server::EraseById(server.Account().buildings, First(id).databaseID);
        game.Sync();
        game.RunFor(500ms);
    };

    Select(BuildingID::mine);
    drop(BuildingID::mine);
    EXPECT_FALSE(game.Shown("Options/Strip"));
    EXPECT_FALSE(game.Shown("Selection/Name"));

    OpenUpgrade(BuildingID::vault);
    drop(BuildingID::vault);
    EXPECT_FALSE(UI_BuildingUpgrade::instanse()->isActive());
}

TEST_F(BuildingsJourney, CollectsOnceAMinuteWhileThereIsRoom) {
    Play(Start::veteran);
    Skip(1h);
    EXPECT_FALSE(game.Shown("Main/Collect_gold")) << "the vaults are full";

    // Makes room again, since full vaults keep the buttons away however much is waiting.
    server.Account().stock = {1000, 1000, 1000, 100};
    game.Sync();
    Building& mine = First(BuildingID::mine);
    View(mine.center(), 14);
    game.RunFor(2500ms);
    Look("home/collect-buttons");
    const int buttons = game.Count("Main/Collect_gold");
    // Read before the tap: after the skipped hour the mine is expected to be full, so its whole
    // storage is what the tap should collect.
    const int waiting = mine.data()->goldStorage;

    game.Tap("Main/Collect_gold");
    game.RunFor(400ms);
    EXPECT_EQ(game.Text("Main/Collected"), std::to_string(waiting));
    EXPECT_GE(player().gold(), 1000 + waiting);
    Look("home/collected");

    Skip(1h);
    EXPECT_EQ(game.Count("Main/Collect_gold"), buttons - 1);
    // The skipped hour did not bring the mine's button back. These 240 steps of 250 ms, 60 s in
    // all, do.
    for (int step = 0; step < 240; ++step)
        game.Step(250ms);
    EXPECT_EQ(game.Count("Main/Collect_gold"), buttons);
}

TEST_F(BuildingsJourney, BoostsAProducer) {
    Play(Start::veteran);
    // A boost costs 20 gems, so 19 must send nothing and 20 one request, which is what `gems - 19`
    // gives.
    for (const int gems : {19, 20}) {
        server.Account().stock.gems = gems;
        game.Sync();
        Select(BuildingID::powerplant);
        game.Tap("Options/boost");
        game.Sync();
        EXPECT_EQ(Sent(RequestsID::BOOST), gems - 19);
    }
    Select(BuildingID::powerplant);
    // The boost option goes away while the boost runs.
    EXPECT_THAT(Options(), ElementsAre("info", "upgrade"));
    Look("home/boosted");
}

TEST_F(BuildingsJourney, ShowsTheCardOfAUnit) {
    Play(Start::newcomer);
    UI_UnitInfo::instance()->OpenUnitInfo(Data::UnitID::turtletank);
    game.RunFor(500ms);
    Look("home/unit-card");
    EXPECT_FALSE(game.Shown("Main/Shop"));

    // The card has its own tables, which must not drift from the server's.
    for (Data::UnitID id : Data::valuesOf<Data::UnitID>) {
        UI_UnitInfo::instance()->OpenUnitInfo(id);
        // Takes the row for level 1, so a unit added to the enumeration needs such a row as well
        // as its entry in the card's tables.
        const Data::ServerUnit& row = *player().GetServerUnit(id, 1);
        EXPECT_EQ(game.Text("UnitInfo/Hitpoints"), fmt::format("HITPOINTS: {}", row.health));
        EXPECT_EQ(game.Text("UnitInfo/Housing/Amount"), std::to_string(row.housing));
        EXPECT_EQ(game.Text("UnitInfo/TrainingTime/Amount"), std::to_string(row.trainTime));
    }
}

TEST_F(BuildingsJourney, ReadsFromRightToLeftInPersian) {
    Play(Start::veteran, LanguageID::persian);
    server.Account().stock.gold = 100;
    Upgrade(BuildingID::vault);
    SetLevel(BuildingID::blaster, 1);
    Select(BuildingID::mine);
    Look("home/persian");
    OpenUpgrade(BuildingID::blaster);
    // The blaster's second level costs 900 gold and the account was left with 100, so the panel
    // gives its reason on opening, before any tap on the start button.
    EXPECT_EQ(game.Text("Upgrade/Reason"), "به اندازه کافی منابع ندارید");
    Look("home/persian-upgrade");
}

} // namespace Testing
