/*
 * Plays through buying a building: picking it in the shop, dragging it to a cell, confirming, and
 * then the server's answer. The client shows the building and takes its price as soon as it is
 * confirmed, so the tests look once before the answer and again after it, when a refusal must have
 * undone both. Building::buildInstanse holds the building being placed and is empty otherwise.
 * Server stock changed directly reaches the client only with a sync, and some tests use that gap
 * on purpose.
 */
#include "game/screens/store/UI_Building.h"
#include "game/screens/store/UI_Shop.h"
#include "game/world/walkers/BuilderManager.h"
#include "journeys/manage/StoreJourney.h"
#include "protocol/BaseMessages.h"

namespace Testing {
namespace {

using enum Data::BuildingID;

class ShopJourney : public StoreJourney {
protected:
    // Valid only while a building is being placed, since it dereferences the pointer unchecked.
    // Tests that look at the building after Confirm or Cancel keep a Ref taken beforehand.
    static Building& placing() { return *Building::buildInstanse; }
    Request::Build LastBuild() { return Received<Request::Build>().back(); }

    // The level is raised on the server, and the restart makes the client load it. At the
    // newcomer's own level the wall's count reads 0/0, so walls could not be picked.
    void PlayAtLevelTwo() {
        Play(Start::newcomer);
        account().First(commandcenter).level = 2;
        game.Restart();
    }

    void Pick(const std::string& item, const std::string& tab = "") {
        OpenShop(tab);
        game.Tap("Shop/" + item);
        Settle();
    }

    // A failed ASSERT leaves only this helper, and the test itself carries on.
    void DragTo(Vec2i cell) {
        HomeJourney::DragTo(placing(), cell);
        ASSERT_EQ(placing().footprint().first(), cell);
    }

    // Buildings on a campaign area are kept in a list of their own, which account().Count does not
    // include.
    int BuiltOnArea(Data::BuildingID kind) {
        return static_cast<int>(std::ranges::count(account().campaignBuildings, kind, &Server::Structure::kind));
    }
};

TEST_F(ShopJourney, BuysPlacesAndBuildsAMine) {
    Play(Start::newcomer);
    const int power = player().power();
    OpenShop();
    EXPECT_EQ(game.Text("Shop/Stock/Power"), std::to_string(power));
    EXPECT_EQ(game.Text("Shop/mine/Count"), "0/1");
    EXPECT_EQ(game.Text("Shop/wall/Count"), "0/0");
    EXPECT_FALSE(Usable("Shop/wall/Pick"));
    const int price = std::stoi(game.Text("Shop/mine/Amount"));
    game.Tap("Shop/mine");
    Settle();

    const Vec2i free = placing().footprint().first();
    const Server::Cell taken = account().First(commandcenter).cell;
    // The command center already stands on this cell, so Confirm must be disabled until the mine
    // is back on the free cell it was first offered.
    DragTo({taken.x, taken.y});
    EXPECT_FALSE(Usable("Build/Confirm"));
    Look("manage/placing-blocked");
    DragTo(free);
    const Ref<Building> actor = &placing();
    game.Tap("Build/Confirm");
    // The price goes at once. The same check after Settle shows that the server's answer does not
    // take it a second time.
    EXPECT_EQ(player().power(), power - price);
    Settle();

    EXPECT_EQ(LastBuild().level, 0);
    EXPECT_EQ(LastBuild().campaignID, -1);
    EXPECT_EQ(account().First(mine).cell, (Server::Cell{free.x, free.y}));
    EXPECT_EQ(actor->databaseID, account().First(mine).id);
    EXPECT_EQ(player().power(), power - price);
    // One cell in from the first on both axes, so it lies inside the mine's footprint.
    EXPECT_FALSE(home().checkCellWalkable(free.x + 1, free.y + 1));

    OpenShop();
    EXPECT_FALSE(Usable("Shop/vault/Pick")) << "the only builder is busy";
    game.Tap("Shop/Close");
    // Waits for both sides, because the server's record and the actor on screen reach level 1
    // separately.
    game.RunUntil([&] { return account().Has(mine, 1) && actor->level() == 1; });
    game.Sync();
    OpenShop();
    EXPECT_TRUE(Usable("Shop/vault/Pick"));
    EXPECT_FALSE(Usable("Shop/mine/Pick")) << "the limit is reached";
}

TEST_F(ShopJourney, CancellingOrLeavingTakesTheBuildingAway) {
    Play(Start::newcomer);
    // Two ways out of a placing: its own Cancel button, and opening the shop again while the
    // building is still unconfirmed.
    for (const char* button : {"Build/Cancel", "Main/Shop"}) {
        Pick("vault");
        const Ref<Building> actor = &placing();
        game.Tap(button);
        EXPECT_FALSE(actor) << button;
        EXPECT_FALSE(game.Shown("Build/Confirm")) << button;
    }
    EXPECT_EQ(Sent(RequestsID::BUILD), 0);
}

TEST_F(ShopJourney, SellsNothingThatThePlayerCannotPayFor) {
    Play(Start::newcomer);
    const auto setGold = [&](int gold) {
        account().stock.gold = gold;
        game.Sync();
    };
    Pick("blaster");
    // The gold vanishes after the blaster was picked, so Confirm has to check the price again. It
    // drops the placing and sends no request.
    setGold(0);
    game.Tap("Build/Confirm");
    EXPECT_FALSE(Building::buildInstanse);

    OpenShop();
    EXPECT_FALSE(Usable("Shop/blaster/Pick"));
    EXPECT_TRUE(Usable("Shop/mine/Pick"));
    game.Tap("Shop/Close");

    setGold(2000);
    OpenShop();
    // Now the gold vanishes while the shop is open. The tap must leave the shop active and start
    // no placing.
    setGold(0);
    game.Tap("Shop/blaster");
    EXPECT_TRUE(UI_Shop::instanse()->isActive());
    EXPECT_FALSE(Building::buildInstanse);
    EXPECT_EQ(Sent(RequestsID::BUILD), 0);
}

TEST_F(ShopJourney, ARefusedBuildingGoesAndItsPriceComesBack) {
    Play(Start::newcomer);
    const int gold = player().gold();
    Pick("blaster");
    const Ref<Building> actor = &placing();
    // A cell inside the footprint. It is walkable again only if the refused building has given its
    // cells back.
    const Vec2i inside = actor->footprint().first() + 1;
    server.script().RefuseNext(RequestsID::BUILD, Answer::Build::placeTaken);
    game.Tap("Build/Confirm");
    Settle();
    EXPECT_FALSE(actor);
    EXPECT_EQ(account().Count(blaster), 0);
    EXPECT_EQ(player().gold(), gold);
    EXPECT_TRUE(home().checkCellWalkable(inside.x, inside.y));
}

TEST_F(ShopJourney, ARefusedCabinTakesItsBuilderWithIt) {
    Play(Start::newcomer);
    server.script().RefuseNext(RequestsID::BUILD, Answer::Build::placeTaken);
    Pick("workercabin");
    game.Tap("Build/Confirm");
    Settle();
    EXPECT_EQ(Sent(RequestsID::BUILD), 1);
    EXPECT_EQ(BuilderManager::instanse()->currentBuilders.size(), 1u);
}

TEST_F(ShopJourney, EachCabinCostsMoreUntilThereAreFive) {
    Play(Start::newcomer);
    // The four prices add up to 3750, so 4000 gems pay for them all and leave 250. With the cabin
    // a newcomer already has, that makes five.
    int gems = account().stock.gems = 4000;
    game.Sync();
    for (const int price : {250, 500, 1000, 2000}) {
        OpenShop();
        EXPECT_EQ(game.Text("Shop/workercabin/Amount"), std::to_string(price));
        game.Tap("Shop/workercabin");
        game.Tap("Build/Confirm");
        // The subtraction happens inside the check, which evaluates it once. The client must show
        // the new sum immediately, the server after Settle.
        EXPECT_EQ(player().data->gems, gems -= price);
        Settle();
        EXPECT_EQ(account().stock.gems, gems);
    }
    OpenShop();
    EXPECT_EQ(game.Text("Shop/workercabin/Amount"), "none");
}

TEST_F(ShopJourney, ChainsWallsAndDropsOnlyTheRefusedOne) {
    PlayAtLevelTwo();
    Pick("wall");
    const Vec2i first(19, 21);
    DragTo(first);
    game.Tap("Build/Confirm");
    EXPECT_EQ(placing().footprint().first(), first + Vec2i(1, 0));
    // The chain offers (20, 21) after the first wall at (19, 21). Dragging to (19, 22) turns it,
    // so the following walls go on along y.
    DragTo(first + Vec2i(0, 1));
    Settle();

    server.script().DelayNext(RequestsID::BUILD, 2s);
    // The delay falls on the first of the next three walls and the refusal on the second. All
    // three are therefore confirmed before the client hears of the refusal.
    server.script().RefuseNext(RequestsID::BUILD, Answer::Build::noResources);
    for (int i = 0; i < 3; ++i)
        game.Tap("Build/Confirm");
    Look("manage/wall-chain");
    game.Tap("Build/Cancel");
    game.RunFor(3s);

    EXPECT_EQ(account().Count(wall), 3);
    // Walls stand at y = 21, 22 and 24. The refused one at 23 has freed its cell, and 25 is free
    // because Cancel removed the wall the chain offered last.
    for (int along = 0; along < 5; ++along)
        EXPECT_EQ(home().CanPlace({first.x, first.y + along}), along == 2 || along == 4) << along;
    EXPECT_TRUE(home().unidentifiedBuildings.empty());
}

TEST_F(ShopJourney, TheChainEndsWithTheGold) {
    PlayAtLevelTwo();
    // Enough for exactly two walls, so the second Confirm must end the placing without offering a
    // third.
    account().stock.gold = 2 * player().GetServerBuilding(wall, 1)->requiredGold;
    game.Sync();
    Pick("wall");
    DragTo({19, 21});
    game.Tap("Build/Confirm");
    game.Tap("Build/Confirm");
    EXPECT_FALSE(game.Shown("Build/Confirm"));
    Settle();
    EXPECT_EQ(account().Count(wall), 2);
}

TEST_F(ShopJourney, AnOrnamentKeepsItsVariant) {
    PlayAtLevelTwo();
    Pick("decore_tree_3", "Decorations");
    const Ref<Building> actor = &placing();
    game.Tap("Build/Confirm");
    Settle();
    // The number at the end of the item's name is the variant, and it is stored as the building's
    // level.
    EXPECT_TRUE(account().Has(decore_tree, 3));
    EXPECT_EQ(actor->databaseID, account().First(decore_tree).id);
    EXPECT_EQ(actor->level(), 3);
}

TEST_F(ShopJourney, BuildsOnACampaignAreaOnceItIsFree) {
    PlayAtLevelTwo();
    // OpenMissions brings the view to the area and closing the panel leaves it there, so the
    // building picked next is placed on the area and not on the home base.
    const auto pickOnArea = [&] {
        OpenMissions();
        game.Tap("Missions/Close");
        Pick("powerplant");
    };
    // The refusal comes on picking, before any placing starts, so both the message and the shop
    // behind it have to be closed.
    const auto expectRefusal = [&](const std::string& message) {
        pickOnArea();
        EXPECT_EQ(game.Text("MessageBox/Message"), message);
        game.Tap("MessageBox/Confirm");
        game.Tap("Shop/Close");
        Settle();
    };
    expectRefusal("You need to clean all gloomfiends first.");

    FreeArea();
    server.script().RefuseNext(RequestsID::BUILD, Answer::Build::noResources);
    pickOnArea();
    const Ref<Building> refused = &placing();
    game.Tap("Build/Confirm");
    Settle();
    EXPECT_FALSE(refused);
    EXPECT_EQ(player().gold(), account().stock.gold);

    pickOnArea();
    Look("manage/placing-on-area");
    const Vec2i inside = placing().footprint().first() + 1;
    // Makes sure the home cell is free beforehand. Otherwise the same check after building would
    // say nothing about the area's building staying off the home grid.
    ASSERT_TRUE(home().checkCellWalkable(inside.x, inside.y));
    game.Tap("Build/Confirm");
    Settle();
    // On an area the request carries level 1 and the area's number, where the mine on the home
    // base was sent with level 0 and campaign -1.
    EXPECT_EQ(LastBuild().level, 1);
    EXPECT_EQ(LastBuild().campaignID, 1);
    EXPECT_EQ(BuiltOnArea(powerplant), 1);
    EXPECT_EQ(account().Count(powerplant), 0);
    EXPECT_TRUE(area().getBuilding(powerplant));
    EXPECT_TRUE(home().unidentifiedBuildings.empty());
    EXPECT_TRUE(home().checkCellWalkable(inside.x, inside.y));
    game.Sync();
    EXPECT_EQ(player().gold(), account().stock.gold);

    expectRefusal("You can install additional power plant on main base.");
}

TEST_F(ShopJourney, ChargesAPlacingOnceWhileItWaitsAndNotAtAllOnceTheServerHasIt) {
    PlayAtLevelTwo();
    FreeArea();
    account().stock.gold = 1900;
    game.Sync();
    const int price = player().GetServerBuilding(decore_tree, 1)->requiredGold;
    // For a tree at home the view must first go back to the command center, as an earlier round
    // may have left it over the area. The check on campaignGrid confirms where the tree landed.
    const auto confirmTree = [&](bool onArea) {
        if (onArea) {
            OpenMissions();
            game.Tap("Missions/Close");
        } else {
            View(First(commandcenter).center(), camera().zoom);
        }
        Pick("decore_tree_1", "Decorations");
        const Ref<Building> tree = &placing();
        EXPECT_EQ(static_cast<bool>(tree->campaignGrid), onArea);
        game.Tap("Build/Confirm");
        return tree;
    };

    const Ref<Building> placed = confirmTree(true);
    EXPECT_EQ(player().gold(), 1900 - price);
    // The confirmed actor disappears once the server's own record takes over. At that moment the
    // synced gold already includes the price, so subtracting it again would show 1900 minus twice
    // the price.
    game.RunUntil([&] { return !placed; });
    ASSERT_EQ(account().stock.gold, 1900 - price);
    EXPECT_EQ(player().gold(), account().stock.gold) << "the first sync that lists it";
    game.RunFor(2500ms);
    EXPECT_EQ(game.Text("Main/Gold"), std::to_string(account().stock.gold));
    game.Sync();
    EXPECT_EQ(player().gold(), account().stock.gold);

    for (const bool onArea : {false, true}) {
        // The server never handles this request, so its gold stays whole and the client has to
        // hold the price back itself: once, however many syncs pass.
        server.script().IgnoreNext(RequestsID::BUILD);
        const Ref<Building> waiting = confirmTree(onArea);
        for (int sync = 0; sync < 2; ++sync) {
            game.Sync();
            EXPECT_EQ(player().gold(), account().stock.gold - price) << onArea;
        }
        // With the waiting tree gone nothing holds the price back, and the next sync shows the
        // full gold.
        waiting->object().Destroy();
        game.Sync();
    }
    EXPECT_EQ(player().gold(), account().stock.gold);
}

TEST_F(ShopJourney, GuidesANewcomer) {
    Play(Start::newcomer);
    // Both settings have to be in place before the shop opens, since its tabs and highlights are
    // checked straight afterwards.
    Settings::SetInt("PVPTutorial", 0);
    Settings::SetInt("Build_Storages", 1);
    OpenShop();
    for (const char* tab : {"Shop/DecorationsTab", "Shop/ResourcesTab", "Shop/OffersTab"})
        EXPECT_ANY_THROW(game.Tap(tab)) << tab;
    EXPECT_EQ(game.Count("Shop/Highlight"), 3);
    UI_Shop::instanse()->ui_buildings.at(1)->tutorialArrow().SetActive(true);
    Look("manage/shop-newcomer");

    game.Tap("Shop/mine/Info");
    EXPECT_FALSE(Building::buildInstanse);
    game.WaitFor("Info/Close");
}

} // namespace
} // namespace Testing
