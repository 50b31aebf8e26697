/*
 * Orders spells in the lab and compares three views of the result: the queue on the screen, the
 * stock and spells in the server's account, and the requests that were sent. Each test starts as a
 * veteran whose spells are removed, so the counts it reads come from its own orders alone.
 */
#include "journeys/manage/ArmyJourney.h"

namespace Testing {
namespace {

class BrewingJourney : public ArmyJourney {
protected:
    void SetUp() override {
        Play(Start::veteran);
        server.Account().spells.clear();
        // The account was changed behind the game's back, so the game has to fetch it before a
        // test reads the screen.
        game.Sync();
    }

    void OpenLab() { Open(BuildingID::spelllab, "spell"); }
    int Queued() { return game.Count("Spells/Queue/Order"); }
    void Brew(const std::string& kind) {
        game.Tap("Spells/" + kind + "/Brew");
        game.RunFor(250ms);
    }
};

TEST_F(BrewingJourney, BrewsInTurnAndCancels) {
    const int power = server.Account().stock.power;
    OpenLab();
    for (const char* kind : {"zap", "heal", "frenzy"})
        Brew(kind);
    EXPECT_EQ(Queued(), 3);
    // The whole price is taken on ordering, also for the spells that still wait their turn: 6375
    // power for the three.
    EXPECT_EQ(server.Account().stock.power, power - 1875 - 2000 - 2500);
    // Orders brew one at a time, so the second bar stays empty while the first fills.
    EXPECT_GT(Fill("Spells/Queue/Fill", 0), 0);
    EXPECT_EQ(Fill("Spells/Queue/Fill", 1), 0);

    // Index 1 is the waiting heal, which leaves zap and frenzy in the queue.
    game.Tap("Spells/Queue/Remove", 1);
    Close("Spells");
    EXPECT_TRUE(game.Shown("Main/Shop"));
    Skip(17s);
    OpenLab();
    EXPECT_EQ(Queued(), 2);

    game.RunUntil([&] { return Queued() == 1; });
    game.Sync();
    EXPECT_EQ(game.Text("Spells/zap/Count"), "x1");
    EXPECT_EQ(game.Text("Spells/Room"), fmt::format("1/{}", server.Account().Housing(BuildingID::spelllab)));
    const auto& spells = server.Account().spells;
    // The account lists the frenzy that is still brewing too, whereas the room shown on the screen
    // counts just the finished zap.
    ASSERT_EQ(spells.size(), 2u);
    EXPECT_TRUE(spells[0].ready);
    EXPECT_EQ(spells[1].kind, Data::SpellID::frenzy);
}

TEST_F(BrewingJourney, OffersOnlyWhatIsUnlockedAndAffordable) {
    // 2100 power covers heal at 2000 but not frenzy at 2500.
    server.Account().stock.power = 2100;
    server.Account().First(BuildingID::gloomlab).level = 1;
    game.Sync();
    OpenLab();
    Look("manage/spells-short");
    EXPECT_TRUE(Usable("Spells/heal/Brew"));
    EXPECT_FALSE(Usable("Spells/frenzy/Brew"));
    EXPECT_FALSE(Usable("Spells/splinterblast/Brew"));

    game.Tap("Spells/splinterblast/Info");
    game.RunFor(300ms);
    EXPECT_EQ(game.Count("Info/Close"), 1);
}

TEST_F(BrewingJourney, ARefusedOrderEndsWithoutASpell) {
    OpenLab();
    server.script().RefuseNext(RequestsID::BREW);
    Brew("zap");
    // The order is still unanswered here, so the tap must neither drop it nor send a cancellation.
    game.Tap("Spells/Queue/Remove");
    EXPECT_EQ(Queued(), 1);

    game.RunUntil([&] { return Queued() == 0; }, 30s);
    game.Sync();
    EXPECT_EQ(game.Text("Spells/zap/Count"), "x0");
    EXPECT_TRUE(server.Account().spells.empty());
    EXPECT_EQ(Sent(RequestsID::CANCELBREW), 0);
}

} // namespace
} // namespace Testing
