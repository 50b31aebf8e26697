/*
 * Turns the roles round: gloomfiends attack the base while defences and a hero hold it. Start
 * passes on the buildings together with the loot entries, from which the battle knows what can be
 * won before any gloomfiend arrives. Movers are then added, Play runs the frames, and the journal
 * and the reported loot are compared with what is expected.
 */
#include "battle/GloomfiendsDefenseCompaign.h"

#include "Staging.h"

namespace Velmor::Tarrowind::Staging {

namespace {

class Defence : public testing::Test {
protected:
    void Start(std::vector<GloomfiendsDefenseCompaign::LootEntry> loot = {}) {
        defence.Initialize(base.Build(), std::move(loot), journal.Buildings());
    }

    Base base;
    Journal journal;
    std::vector<Sim::Resources> reported;
    GloomfiendsDefenseCompaign defence{[this](Sim::Resources won) { reported.push_back(won); }, CountingSeeds()};
};

TEST_F(Defence, ReportsTheGoldOfThoseKilledBeforeTheEnd) {
    const auto carrier = [](int64_t id) {
        return Shared(Data::GloomFiend{.id = id, .health = 10, .lootGold = 30, .lootEnergy = 5, .lootWood = 1});
    };
    base.AddDefence(10, 10, 5);
    Start({{carrier(1), 40}, {carrier(2), 60}});
    // Both carriers count from the start, before either is on the field: 2 * 30 gold, 2 * 5 energy
    // and 2 * 1 wood.
    EXPECT_EQ(defence.GetlootedResources().resources, (Sim::Resources{60, 10, 2}));

    // Asks for the loot from inside its own death, so its gold must already be counted when the
    // callback runs.
    defence.AddGloomFiend(carrier(1), 12, 10, {.die = [this](int64_t) { defence.GetlootedResources(); }});
    defence.AddGloomFiend(carrier(2), 40, 40, journal.Mover());
    Play(defence, 1);
    EXPECT_EQ(defence.lootedGold(), 30) << "a defence fires in the frame in which it finds a target";

    defence.SetEnd(true);
    // Removal also kills the second carrier, but after the end its 30 gold no longer count. The
    // report therefore stays at one entry of 30, even though the loot is asked for again.
    defence.removeAllGloomFiends();
    EXPECT_THAT(journal["die"], ElementsAre("die 2"));
    EXPECT_EQ(defence.GetlootedResources().lootPercentage, 60);
    EXPECT_EQ(reported, (std::vector<Sim::Resources>{{.gold = 30}}));
}

TEST_F(Defence, DefencesHoldFireWhileBeingBuiltAndAtTunnellers) {
    // The gloomfiend starts 10 cells away, well within the range of 30, so only the construction
    // keeps this defence silent.
    base.AddDefence(10, 10, 30).isConstructing = true;
    base.AddDefence(30, 30, 40);
    Start();
    defence.AddGloomFiend(MakeGloomFiend(5, {.movement = MoveType::underground}), 0, 10);
    Play(defence, 80);
    EXPECT_THAT(journal["attack"], ElementsAre("attack 2 gloomFiend 5")) << "one shot, before it has dug in";
    Play(defence, 20);
    EXPECT_THAT(journal["attack"], ElementsAre("attack 2 gloomFiend 5", "attack 2 gloomFiend 5"));
}

TEST_F(Defence, GloomfiendsWindUpCountTheBunkerAsADefenceAndEndItAtTheCommandCenter) {
    base.Add(BuildingID::commandcenter, 10, 10).health = 10;
    base.Add(BuildingID::bunker, 10, 13).health = 30;
    Start();
    defence.AddGloomFiend(
        MakeGloomFiend(5, {.attackRange = 5, .priority = TargetPriority::defenses, .priorityMultiplier = 3}), 10, 11);
    Play(defence, 19);
    EXPECT_THAT(journal["dent"], IsEmpty());
    Play(defence, 30);
    // The multiplier of 3 applies to the preferred kind only: 30 for the bunker and a plain 10 for
    // the command center, which is nearer but comes second.
    EXPECT_THAT(journal["dent"], ElementsAre("dent 2 30", "dent 1 10"));
    EXPECT_TRUE(defence.townhallDestroyed());
    EXPECT_THAT(journal["star"], IsEmpty());
}

TEST_F(Defence, AGloomfiendThatBrokeInTurnsOnTheHero) {
    base.Enclose(10, 10, 3);
    base.Add(BuildingID::mine, 10, 10).health = 10;
    Start();
    defence.AddGloomFiend(MakeGloomFiend(50, {.damage = 100}), 5, 10, journal.Mover());
    Play(defence, 200);
    // One wall and the mine have fallen, so the gloomfiend is inside the ring with no building
    // left to want. The hero is put down only then, inside as well.
    ASSERT_EQ(journal["destroy"].size(), 2u);

    defence.AddHero(MakeHero(60, dummy), 11, 11, journal.Mover());
    Play(defence, 60);
    EXPECT_THAT(journal["attack 50 hero"], ElementsAre("attack 50 hero 60"));
    EXPECT_THAT(journal["die"], ElementsAre("die 60"));
}

TEST_F(Defence, AGloomfiendLeftWithTheHeroSetsOutAtOnce) {
    base.Add(BuildingID::mine, 10, 12);
    Start();
    defence.AddHero(MakeHero(60, dummy), 20, 10);
    defence.AddGloomFiend(MakeGloomFiend(50, {.priority = TargetPriority::none}), 10, 10);
    Play(defence, 1);
    EXPECT_GT(defence.gloomFiends()[0].positionOnGrid().x, 10.5f);
}

TEST_F(Defence, TheHeroStrikesAtOnceAndAcrossWalls) {
    base.Enclose(10, 10, 1);
    Start();
    // The target is 3 cells away with the ring between them. A range of 4 covers that, and a
    // single frame leaves no time for a wind-up.
    defence.AddHero(MakeHero(60, {.attackRange = 4}), 10, 10, journal.Mover());
    defence.AddGloomFiend(MakeGloomFiend(50, dummy), 13, 10);
    Play(defence, 1);
    EXPECT_THAT(journal["attack"], ElementsAre("attack 60 gloomFiend 50"));
}

TEST_F(Defence, TheHeroKeepsCloseToThePortal) {
    // Pairs a portal radius with the greatest distance allowed. Each pair gets a battle of its
    // own, so no position carries over. The lower bound of half that distance proves that the hero
    // does walk, and with a radius of 0 it has to stay put.
    for (const auto& [radius, farthest] : {std::pair{9.0f, 4.0f}, {0.0f, 0.0f}}) {
        Base home;
        home.Add(BuildingID::portal, 20, 20).radius = radius;
        GloomfiendsDefenseCompaign quiet({}, CountingSeeds());
        quiet.Initialize(home.Build(), {});
        quiet.AddHero(MakeHero(60), 20, 20);
        float reached = 0;
        for (int frame = 0; frame < 1000; ++frame) {
            Play(quiet, 1);
            reached = std::max(reached, Sim::Distance(quiet.heroes()[0].positionOnGrid(), {20.5f, 20.5f}));
        }
        EXPECT_LE(reached, farthest);
        EXPECT_GE(reached, farthest / 2);
    }
}

} // namespace

} // namespace Velmor::Tarrowind::Staging
