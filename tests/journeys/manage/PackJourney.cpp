/*
 * Buys resource packs, shields and gems in the shop, with gems or by watching a test video. Each
 * test first sets the stock by the room left in the storages, since that room decides what a pack
 * holds and costs. It then checks the offer on the screen, the server's account and the requests
 * sent, and scripted refusals show that nothing is credited without the server's consent.
 */
#include "journeys/manage/StoreJourney.h"

namespace Testing {
namespace {

class PackJourney : public StoreJourney {
protected:
    /// Leaves this much room in the storages.
    void Stock(const Server::Resources& room, int gems) {
        const Server::Resources capacity = account().Capacity();
        // Works back from the capacity, so a test stays valid when the building levels of the
        // starting account change. Gems have no capacity and are set directly.
        account().stock = {.gold = capacity.gold - room.gold,
                           .power = capacity.power - room.power,
                           .wood = capacity.wood - room.wood,
                           .gems = gems};
        game.Sync();
    }

    // Joins amount and price into one text, such as "999 for 1".
    std::string Offer(const std::string& pack) {
        return game.Text("Shop/" + pack + "/Amount", 0) + " for " + game.Text("Shop/" + pack + "/Price");
    }

    // Launches from the framework scene instead of using Play, after which no video is on offer,
    // as WithoutAVideoNothingIsGiven shows. The waits cover the start and the loading of the home
    // scene.
    void PlayWithAds() {
        Prepare(Start::newcomer);
        game.Launch(SceneIndex::framework);
        game.RunFor(6s);
        game.WaitUntilLoaded();
        game.RunFor(5s);
    }

    void WatchVideo() {
        // The reward has to be earned before the video is left.
        game.WaitFor("TestAd/Earned");
        game.Tap("TestAd/Continue");
        Settle();
    }
};

TEST_F(PackJourney, PricesFollowTheRoomInTheStorages) {
    Play(Start::newcomer);
    Stock({.gold = 9, .power = 1999, .wood = 25}, 2);
    OpenShop("Resources");
    // The packs are shares of the free room, rounded down: 9 gold is too little for the smallest
    // pack, half of 1999 power is 999, and the third pack fills all 25 of wood.
    EXPECT_EQ(Offer("gold_1"), "0 for 0");
    EXPECT_EQ(Offer("power_2"), "999 for 1");
    EXPECT_EQ(Offer("wood_3"), "25 for 3");
    // The gold packs would add nothing, and wood_3 costs 3 gems where there are 2.
    for (const std::string pack : {"gold_1", "gold_Ad", "wood_3"})
        EXPECT_FALSE(Usable("Shop/" + pack + "/Buy")) << pack;
    for (const std::string pack : {"power_2", "power_Ad", "wood_2"})
        EXPECT_TRUE(Usable("Shop/" + pack + "/Buy")) << pack;
}

TEST_F(PackJourney, BuysResourcesAndSaysSoOnlyIfTheServerAgrees) {
    Play(Start::newcomer);
    Stock({.gold = 4000}, 10);
    const int gold = account().stock.gold;

    server.script().RefuseNext(RequestsID::BUYRESOURCE);
    OpenShop("Resources");
    game.Tap("Shop/gold_2/Buy");
    Settle();
    EXPECT_FALSE(game.Shown("MessageBox/Message"));
    // After a refusal there is neither a message nor a change in the stock.
    EXPECT_EQ(account().stock.gold, gold);

    OpenShop("Resources");
    game.Tap("Shop/gold_2/Buy");
    Settle();
    EXPECT_EQ(game.Text("MessageBox/Message"), "Resources has been added.");
    // Half of the 4000 free, for 2 of the 10 gems.
    EXPECT_EQ(account().stock.gold, gold + 2000);
    EXPECT_EQ(account().stock.gems, 8);
    EXPECT_EQ(player().gold(), gold + 2000);

    game.TapAt({20, 360});
    OpenShop("Resources");
    // 2000 of room is left, and the largest pack takes all of it.
    EXPECT_EQ(Offer("gold_3"), "2000 for 2");
}

TEST_F(PackJourney, AShieldCoolsDownAfterItIsBought) {
    Play(Start::newcomer);
    Stock({}, 105);
    OpenShop("Offers");
    game.Step();
    EXPECT_FALSE(Usable("Shop/Shield_3/Buy"));
    // Goes through the question that precedes each purchase; the answer is the button to tap.
    const auto buy = [&](const char* answer) {
        game.Tap("Shop/Shield_1/Buy");
        game.Tap(answer);
        Settle();
    };

    buy("MessageBox/Cancel");
    EXPECT_EQ(Sent(RequestsID::BUYSHIELD), 0);
    server.script().RefuseNext(RequestsID::BUYSHIELD);
    buy("MessageBox/Confirm");
    EXPECT_EQ(account().stock.gems, 105);

    buy("MessageBox/Confirm");
    // Cancelling and the refusal cost nothing; the one purchase that went through took 10 gems.
    EXPECT_EQ(account().stock.gems, 95);
    EXPECT_EQ(game.Text("Shop/Stock/Gems"), "95");
    EXPECT_GT(account().shieldEnd, server.now() + 22h);
    // While the shield cools down its label counts the 23 hours down; afterwards it shows the full
    // "23H" again.
    EXPECT_EQ(game.Text("Shop/Shield_1/Duration"), "22H 59M");
    EXPECT_FALSE(Usable("Shop/Shield_1/Buy"));
    // Buying one shield blocks the second as well.
    EXPECT_FALSE(Usable("Shop/Shield_2/Buy"));
    Look("manage/shield-cooling");

    server.SkipTime(23h);
    game.Sync();
    game.Step();
    EXPECT_EQ(game.Text("Shop/Shield_1/Duration"), "23H");
    EXPECT_TRUE(Usable("Shop/Shield_1/Buy"));
}

TEST_F(PackJourney, VideosEarnResourcesAndGems) {
    PlayWithAds();
    Stock({.power = 1000}, 0);
    const int power = account().stock.power;

    OpenShop("Resources");
    game.Tap("Shop/power_Ad/Buy");
    game.WaitFor("TestAd");
    // Nothing is requested while the video is still playing.
    EXPECT_EQ(Sent(RequestsID::BUYRESOURCE), 0);
    WatchVideo();
    // A video gives a tenth of the free room, here 100 of 1000.
    EXPECT_EQ(account().stock.power, power + 100);
    game.Tap("MessageBox/Confirm");
    game.RunFor(5s);

    OpenShop("Offers");
    server.script().RefuseNext(RequestsID::BUYGEM);
    game.Tap("Shop/FreeGems/Buy");
    WatchVideo();
    EXPECT_EQ(game.Text("Shop/Stock/Gems"), "0");
    game.RunFor(5s);

    game.Tap("Shop/FreeGems/Buy");
    // The button is blocked from the tap until the reward has been settled, so a second tap cannot
    // start another video.
    EXPECT_FALSE(Usable("Shop/FreeGems/Buy"));
    WatchVideo();
    EXPECT_EQ(account().stock.gems, 5);
    EXPECT_TRUE(Usable("Shop/FreeGems/Buy"));
}

TEST_F(PackJourney, WithoutAVideoNothingIsGiven) {
    Play(Start::newcomer);
    OpenShop("Resources");
    game.Tap("Shop/gold_Ad/Buy");
    game.Tap("Shop/OffersTab");
    game.Tap("Shop/FreeGems/Buy");
    Settle();
    EXPECT_EQ(Sent(RequestsID::BUYRESOURCE) + Sent(RequestsID::BUYGEM), 0);
}

} // namespace
} // namespace Testing
