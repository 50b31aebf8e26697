/*
 * Plays an attack in which gloomfiends are the enemy and buildings count for nothing towards the
 * result. The fixture sets up the battle with a single house before each test, so tests only add
 * movers and spells and run frames. Much of what is checked is who picks whom: which target a
 * mover takes, when it sets out, and when it changes its mind. The outcome is read from the
 * journal, the percentage and the movers' positions.
 */
#include "battle/PVEAttackBattle.h"

#include "Staging.h"

namespace Velmor::Tarrowind::Staging {

namespace {

class PVEAttack : public testing::Test {
protected:
    PVEAttack() {
        base.Add(BuildingID::gloomfiendhouse, 20, 20, 3).radius = 5;
        battle.Initialize(base.Build(), 1);
    }

    Base base;
    Journal journal;
    PVEAttackBattle battle;
};

TEST_F(PVEAttack, LaterAreasHaveTheSameGridAndBuildingsAreScenery) {
    // The cell is the middle of the house, which covers 20 to 22 both ways, so a building does not
    // block deployment here.
    EXPECT_TRUE(battle.CanAddUnit(21, 21));
    battle.AddUnit(MakeUnit(1), 31, 31);
    // Column 31 is still on the grid and 32 is not, which leaves units 1 and 3 as the two that
    // count.
    battle.AddUnit(MakeUnit(2), 32, 31);
    battle.AddUnit(MakeUnit(3, {.movement = MoveType::fly}), 21, 21);
    battle.AddSpell(MakeSpell(SpellID::zap, 9, 1, 500), 21, 21);
    Play(battle, 30);
    EXPECT_EQ(battle.units().size(), 2u);
    EXPECT_EQ(battle.percentage(), 0);
    EXPECT_FALSE(battle.buildings()[0].hasAlreadySpawn) << "a house overlooks fliers";

    // Three cells from the middle of the house and thus inside its radius of 5. The flier sat
    // right above it for 30 frames without waking it.
    battle.AddUnit(MakeUnit(4), 18, 21);
    Play(battle, 1);
    EXPECT_TRUE(battle.buildings()[0].hasAlreadySpawn);
}

TEST_F(PVEAttack, KillsCountUntilTheEnd) {
    battle.AddGloomfiend(MakeGloomFiend(1, dummy, 0.25), 5, 5,
                         {.die = [this](int64_t) { EXPECT_EQ(battle.percentage(), 0.25); }});
    battle.AddGloomfiend(MakeGloomFiend(2, dummy, 0.75), 28, 28, journal.Mover());
    battle.AddUnit(MakeUnit(3, {.attackRange = 3, .damage = 100, .rangedSpeed = 10}), 0, 0, journal.Mover());
    battle.AddHero(MakeHero(4, dummy), 0, 28, journal.Mover());
    Play(battle, 60);
    EXPECT_THAT(journal["attack"], ElementsAre("attack 3 gloomFiend 1"));

    battle.SetEnd(true);
    battle.removeAllGloomFiends();
    battle.removeAllUnits();
    EXPECT_THAT(journal["die"], ElementsAre("die 2", "die 3"));
    // The second gloomfiend dies after the end, so its share of 0.75 is left out.
    EXPECT_EQ(battle.percentage(), 0.25);
}

TEST_F(PVEAttack, GloomfiendsPreferAnyHeroAndSetOutAFrameLater) {
    battle.AddGloomfiend(MakeGloomFiend(1), 5, 5);
    battle.AddUnit(MakeUnit(2, dummy), 5, 6);
    battle.AddHero(MakeHero(3, dummy), 25, 5);
    battle.AddHero(MakeHero(4, {.moveSpeed = 0, .damage = 0, .movement = MoveType::fly}), 6, 5);
    Play(battle, 1);
    const Sim::Mover& gloomFiend = battle.gloomFiends()[0];
    // The unit and the flying hero are both 1 cell away and hero 3 is 20, yet hero 3 is chosen:
    // the gloomfiend passes over the nearer unit and the flier alike.
    EXPECT_EQ(battle.movers(gloomFiend.targetType)[gloomFiend.target].id, 3);
    EXPECT_EQ(gloomFiend.positionOnGrid().x, 5.5f);
    Play(battle, 1);
    EXPECT_GT(gloomFiend.positionOnGrid().x, 5.5f);
}

TEST_F(PVEAttack, AWalkerTakesOnWhomeverItMeets) {
    battle.AddGloomfiend(MakeGloomFiend(1, dummy), 25, 5);
    battle.AddUnit(MakeUnit(3, {.attackRange = 2}), 5, 5, journal.Mover());
    Play(battle, 5);
    // Appears about 2.2 cells from where the unit began, just beyond its range of 2, so the unit
    // meets it while on the way to the first. The single "target" entry shows that the blow needs
    // no new path.
    battle.AddGloomfiend(MakeGloomFiend(2, dummy), 7, 6);
    Play(battle, 15);
    EXPECT_THAT(journal["attack"], ElementsAre("attack 3 gloomFiend 2"));
    EXPECT_THAT(journal["target"], ElementsAre("target 3"));
}

TEST_F(PVEAttack, AUnitChasesAGloomfiendThatWalksOffWhileAHeroHitsItFromAfar) {
    // Slower than its prey and weak enough not to kill it, so that the chase lasts all 90 frames.
    // Unit and hero share these values, so the differences in the counts below come from their
    // rules alone.
    constexpr Fighter hunter{.moveSpeed = 1, .attackRange = 2, .damage = 1, .movement = MoveType::fly};
    battle.AddGloomfiend(MakeGloomFiend(1, {.moveSpeed = 4}), 5, 5, journal.Mover());
    battle.AddUnit(MakeUnit(2, dummy), 29, 5);
    battle.AddUnit(MakeUnit(3, hunter), 5, 5, journal.Mover());
    battle.AddHero(MakeHero(4, hunter), 5, 5, journal.Mover());
    Play(battle, 90);
    EXPECT_EQ(journal["attack 3"].size(), 1u);
    EXPECT_GT(journal["target 3"].size(), 10u) << "a new path for each cell that the gloomfiend enters";
    EXPECT_EQ(journal["attack 4"].size(), 5u);
    EXPECT_EQ(journal["target 4"].size(), 1u);
}

TEST_F(PVEAttack, AnIdleHeroEyesAHouseButStaysUntilAGloomfiendComes) {
    battle.AddHero(MakeHero(4), 5, 5, journal.Mover());
    Play(battle, 20);
    const Sim::Mover& hero = battle.heroes()[0];
    ASSERT_TRUE(hero.path);
    EXPECT_EQ(hero.path->destination(), battle.buildings()[0].footprint.first);
    // Having a path does not mean walking it: the hero is still in the middle of its starting
    // cell.
    EXPECT_EQ(hero.positionOnGrid(), (Sim::BattleVector2{5.5f, 5.5f}));
    EXPECT_FALSE(hero.moving);

    battle.AddGloomfiend(MakeGloomFiend(1, dummy), 5, 8);
    Play(battle, 30);
    EXPECT_THAT(journal["attack"], ElementsAre("attack 4 gloomFiend 1"));
}

TEST_F(PVEAttack, CloneStrengthensTroopsAndFrenzyDoesNot) {
    battle.AddGloomfiend(MakeGloomFiend(1), 5, 5, journal.Mover());
    battle.AddUnit(MakeUnit(2), 5, 6, journal.Mover());
    battle.AddSpell(MakeSpell(SpellID::clone, 1, 9, 1), 25, 25);
    battle.AddSpell(MakeSpell(SpellID::frenzy, 9, 9, 5), 5, 5);
    Play(battle, 21);
    // Clone with strength 1 doubles the unit's blow from 10 to 20. Frenzy lies over both fighters
    // with strength 5 and changes neither number, as the gloomfiend still deals 10.
    EXPECT_THAT(journal["damage 1"], testing::Each("damage 1 20"));
    EXPECT_THAT(journal["damage"], testing::IsSupersetOf({"damage 1 20", "damage 2 10"}));
}

TEST_F(PVEAttack, TheHealerTendsTheNearestWoundedAndThoseAround) {
    const auto strikeOnce = [&](int32_t x) {
        // The column also serves as the id. With 1 health the gloomfiend falls to the first blow
        // in return, so each patient ends up with one wound of 50.
        battle.AddGloomfiend(MakeGloomFiend(x, {.health = 1, .attackSpeed = 0, .attackRange = 0.5f, .damage = 50}), x,
                             5);
    };
    constexpr Fighter patient{.moveSpeed = 0, .attackRange = 0.5f, .splashRange = 2};
    battle.AddUnit(MakeUnit(1, patient), 5, 5, journal.Mover());
    battle.AddUnit(MakeUnit(2, patient), 6, 5, journal.Mover());
    strikeOnce(5);
    strikeOnce(6);
    Play(battle, 3);
    ASSERT_THAT(journal["damage"], testing::SizeIs(2));

    // On the patient's very spot and with too short a reach: there is no direction to walk in.
    battle.AddUnit(MakeUnit(3, {.attackRange = 0.5f, .damage = 20}, Data::UnitID::wingshot), 5, 5, journal.Mover());
    Play(battle, 1);
    // The nearest patient gets the full 20 and the neighbour one cell away half of it.
    EXPECT_THAT(journal["heal"], ElementsAre("heal 1 20", "heal 2 10"));
    EXPECT_THAT(journal["attack 3"], ElementsAre("attack 3 unit 0"));

    battle.AddUnit(MakeUnit(4, {.attackRange = 4, .damage = 99, .rangedSpeed = 5}, Data::UnitID::wingshot), 16, 5);
    Play(battle, 100);
    EXPECT_THAT(journal["heal"], Contains("heal 2 99"));
    // The healer stops as soon as the patient at 5.5 is within its range of 4, hence 5.5 + 4 =
    // 9.5. The tolerance allows for the length of its last step.
    EXPECT_NEAR(battle.FindMover(TargetType::unit, 4)->positionOnGrid().x, 9.5f, 0.15f);
}

} // namespace

} // namespace Velmor::Tarrowind::Staging
