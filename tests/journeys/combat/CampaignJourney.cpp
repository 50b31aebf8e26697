/*
 * Plays attacks on the campaign's areas from the home base: a victory, a retreat, a refusal, a
 * surrender, a lost connection and a fallen hero. Most tests take a census of the base first, open
 * the attack through the map, deploy units and compare the base with the census on the way back.
 * The state is checked on three sides: the widgets, the running simulation and the requests that
 * the server has received.
 */
#include "game/screens/battle/UI_PVEAttack.h"
#include "game/world/actors/Hero.h"
#include "journeys/combat/CombatJourney.h"

namespace Testing {
namespace {

class CampaignJourney : public CombatJourney {
protected:
    static UI_PVEAttack& attack() { return *UI_PVEAttack::instanse(); }

    // Counts houses that are still active, so one that is hidden but remains in the area's list is
    // left out.
    static int Houses(int number) {
        return static_cast<int>(std::ranges::count_if(area(number).buildings, [](const Ref<Building>& it) {
            return it->id == BuildingID::gloomfiendhouse && it->object().active();
        }));
    }

    // Taps the middle of the area's cell (0, 0) and then gives the attack a second to open.
    void OpenAttack(int number) {
        TapWorld(area(number).CellToWorld(Vec2(0.5f)));
        game.Tap("Missions/Attack");
        game.RunFor(1s);
    }
};

TEST_F(CampaignJourney, ClearsOneAreaAndMovesOnToTheNext) {
    PlayVeteran();
    const Census before = TakeCensus();
    OpenAttack(0);
    Look("combat/campaign-start");
    EXPECT_EQ(Houses(0), 4);

    Deploy(attack(), "mudclad", {0.3f, 0.55f});
    Deploy(attack(), "scout", {0.3f, 0.6f});
    Deploy(attack(), "cateran", {0.33f, 0.6f});
    Deploy(attack(), "pandarian", {0.33f, 0.55f});
    Deploy(attack(), "sylvia", {0.28f, 0.58f});
    // The four houses have given way to their fiends, which the next line finds in the first frame
    // sent.
    EXPECT_EQ(Houses(0), 0);
    EXPECT_EQ(Received<Request::PVEAttackFrame>().at(0).frame.gloomfiends.size(), 4u);
    // One of four fiends is dead at 25%. The wait for a wounded one then makes sure that the
    // picture shows a fight.
    game.RunUntil([&] { return game.Text("PVEAttack/Percentage") == "25%"; }, 60s);
    game.RunUntil([&] { return std::ranges::any_of(attack().simulation()->gloomFiends(), &Sim::Mover::wounded); }, 60s);
    game.RunFor(300ms);
    Look("combat/campaign-fight");

    game.RunUntil([&] { return attack().simulation()->end(); }, 120s);
    EXPECT_EQ(game.Text("PVEAttack/Percentage"), "100%");
    // The stage is cleared before the result is sent: after 4 s the units are gone and no end
    // request is out, and 2 s later the victory is on the screen.
    game.RunFor(4s);
    EXPECT_THAT(attack().stage().actors(Kind::unit), testing::IsEmpty());
    EXPECT_EQ(Sent(RequestsID::PVEATTACKEND), 0);
    game.RunFor(2s);
    Look("combat/campaign-won");
    EXPECT_TRUE(game.Shown("PVEAttack/Result/Victory"));
    EXPECT_EQ(game.Text("PVEAttack/Used/mudclad"), "x6");
    EXPECT_EQ(Sent(RequestsID::PVEGloomfiendKilled), 4);

    game.Tap("PVEAttack/Home");
    ExpectHome(before);
    // The cleared houses stay away at home, while the area keeps other buildings.
    EXPECT_EQ(Houses(0), 0);
    EXPECT_FALSE(area(0).buildings.empty());

    OpenAttack(1);
    DeployArmy(attack());
    EXPECT_EQ(attack().stage().actors(Kind::gloomFiend).size(), 4u);
    // The second start request, at index 1, must name the second area, as areas count from 0.
    EXPECT_EQ(Received<Request::PVEAttackStart>().at(1).campaignNumber, 1);
}

TEST_F(CampaignJourney, LeavesIsRefusedAndSurrenders) {
    PlayVeteran(LanguageID::persian);
    const Census before = TakeCensus();
    OpenAttack(0);
    game.Tap("PVEAttack/Leave");
    ExpectHome(before);

    // The server turns down the next start, and the attack must then close by itself without a
    // tap.
    server.script().RefuseNext(RequestsID::PVEATTACKSTART);
    OpenAttack(0);
    game.RunUntil([&] { return !attack().isActive(); }, 31s);
    ExpectHome(before);

    OpenAttack(0);
    Deploy(attack(), "scout", {0.3f, 0.55f}, 2);
    game.RunFor(1s);
    Look("combat/campaign-fight-fa");
    EXPECT_EQ(attack().stage().actors(Kind::gloomFiend).size(), 4u);
    game.Tap("PVEAttack/Surrender");
    game.RunFor(1s);
    Look("combat/campaign-over-fa");
    EXPECT_TRUE(Received<Request::PVEAttackEnd>().at(0).surrender);
    game.Tap("PVEAttack/Home");
    ExpectHome(before);
    // No fiend was killed before the surrender, so all four houses must be back.
    EXPECT_EQ(Houses(0), 4);
}

TEST_F(CampaignJourney, ComesHomeFromALostConnection) {
    PlayVeteran();
    const Census before = TakeCensus();
    OpenAttack(0);
    Deploy(attack(), "scout", {0.3f, 0.55f});
    game.RunFor(1s);
    LoseConnection();
    ExpectHome(before);
    EXPECT_EQ(Houses(0), 4) << "The server has heard of no kill";

    OpenAttack(0);
    Deploy(attack(), "mudclad", {0.3f, 0.55f});
    EXPECT_TRUE(attack().isStarted());
}

TEST_F(CampaignJourney, AFallenHeroRecoversAtHerPortal) {
    // Every fiend becomes a boss and the studies are dropped, so that the hero falls while
    // fighting alone. The restart makes the game load the changed account.
    PlayVeteran();
    for (Server::Fiend& fiend : server.Account().fiends)
        fiend.kind = Data::GloomFiendID::campaignBoss;
    server.Account().studies.clear();
    game.Restart();
    OpenAttack(0);
    Deploy(attack(), "sylvia", {0.5f, 0.5f});
    game.RunUntil([&] { return Sent(RequestsID::HEROREGEN) == 1; }, 120s);
    EXPECT_TRUE(First(BuildingID::portal).currentHero->startRegen());
    EXPECT_FALSE(attack().simulation()->end()) << "Units are left to place";
}

} // namespace
} // namespace Testing
