/*
 * Plays raids in which defences, units, heroes and spells follow the campaign's rules, and checks
 * them through the journal. Start hands over the base, after which movers and spells are added and
 * Play runs the frames. One test needs no battle and hits a lone gloomfiend directly.
 */
#include "battle/GloomFiendAttackCompaign.h"

#include "Staging.h"

namespace Velmor::Tarrowind::Staging {

namespace {

class CampaignRaid : public testing::Test {
protected:
    void Start() { battle.Initialize(base.Build(), journal.Buildings()); }

    Base base;
    Journal journal;
    GloomFiendAttackCompaign battle;
};

TEST_F(CampaignRaid, ADefenceKeepsToAHeroTargetWhateverTheUnitsDo) {
    base.AddDefence(10, 10, 5);
    Start();
    battle.AddHero(MakeHero(7), 12, 10);
    Play(battle, 10);
    EXPECT_FALSE(battle.CanBattleGoOn()) << "it takes a unit and a hero";
    // Unit and hero are equally far from the defence, 2 cells either side. The unit comes later,
    // so a defence that chose afresh for each shot could turn to it.
    battle.AddUnit(MakeUnit(8, dummy), 8, 10);
    Play(battle, 15);
    EXPECT_THAT(journal["attack"], ElementsAre("attack 1 hero 7", "attack 1 hero 7"));
    EXPECT_TRUE(battle.CanBattleGoOn());
}

TEST_F(CampaignRaid, SplinterblastHidesAUnitFromDefences) {
    base.AddDefence(10, 10, 5);
    Start();
    battle.AddUnit(MakeUnit(8, dummy), 8, 10);
    Play(battle, 1);
    battle.AddSpell(MakeSpell(SpellID::splinterblast, 1, 3), 8, 10);
    // The first shot falls in frame 1. The spell then holds the defence back through frame 61, and
    // the next shot comes in frame 62.
    Play(battle, 60);
    EXPECT_EQ(journal["attack"].size(), 1u);
    Play(battle, 1);
    EXPECT_EQ(journal["attack"].size(), 2u);
}

TEST_F(CampaignRaid, HeroesHealEachOtherAndNeverAttack) {
    base.AddDefence(10, 10, 3).speed = 100;
    Start();
    battle.AddHero(MakeHero(7), 12, 10, journal.Mover());
    battle.AddHero(MakeHero(8, {.attackRange = 4, .damage = 6}), 15, 10, journal.Mover());
    Play(battle, 100);
    EXPECT_THAT(journal["heal"], ElementsAre("heal 7 6", "heal 7 6"));
    EXPECT_EQ(battle.FindMover(TargetType::hero, 7)->health, 100);
    EXPECT_THAT(journal["dent"], IsEmpty());
}

TEST(CampaignRaidGloomFiend, YieldsItsShareAndLootOnce) {
    GloomFiendAttackCompaign::GloomFiend gloomFiend(MakeGloomFiend(1));
    gloomFiend.health = 15;
    gloomFiend.percentage = 0.25;
    gloomFiend.lootStorage = {.gold = 30};
    double percentage = 0;
    // Health goes from 15 to 5 and then runs out, so the second hit earns the share and the gold.
    // The third strikes a dead gloomfiend and must add nothing.
    for (const double expected : {0.0, 0.25, 0.25}) {
        gloomFiend.TakeDamage(10, percentage);
        EXPECT_EQ(percentage, expected);
        EXPECT_EQ(gloomFiend.looted.gold, expected > 0 ? 30 : 0);
    }
}

TEST_F(CampaignRaid, UnitsFightWithCloneAndEveryHitIsReported) {
    base.Add(BuildingID::vault, 10, 10).goldStorage = 1000;
    base.Add(BuildingID::bunker, 10, 13).health = 20;
    Start();
    battle.AddUnit(MakeUnit(8, {.attackRange = 5, .priority = TargetPriority::defenses}), 10, 11, journal.Mover());
    battle.AddSpell(MakeSpell(SpellID::clone, 1, 9, 2), 40, 40);
    battle.AddSpell(MakeSpell(SpellID::clone, 1, 9, 2), 40, 40);
    Play(battle, 2);
    // Two spells of strength 2 add up, so a blow of 10 becomes 10 * (1 + 2 + 2) = 50. The bunker
    // had only 20 health left, yet the full 50 is reported. It goes first although the vault is
    // nearer, since it counts as a defence in this mode.
    EXPECT_THAT(journal["dent"], ElementsAre("dent 2 50", "dent 1 50"));
    EXPECT_EQ(journal["target"].size(), 2u);
    EXPECT_EQ(battle.GetlootedResources().looted, Sim::Resources{.gold = 100});
}

} // namespace

} // namespace Velmor::Tarrowind::Staging
