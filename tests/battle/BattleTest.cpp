/*
 * Drives a whole raid through small staged scenes and judges it by a journal of callbacks and by
 * the battle's own state. A test lays out a base, calls Start to hand it to the battle, puts
 * movers and spells down, and then lets Play run a number of frames. Buildings have to be in the
 * base before Start, because that call is what builds it. Their ids count from one in the order of
 * adding, while the lists of buildings and movers are indexed from zero. The journal is read by
 * the leading words of its entries, so "attack 9" picks out the blows of mover 9.
 */
#include "battle/Battle.h"

#include "Staging.h"
#include "data/BattleRecords.h"

namespace Velmor::Tarrowind::Staging {

namespace {

class BattleTest : public testing::Test {
protected:
    void Start() { battle.Initialize(base.Build(), journal.Buildings()); }

    Base base;
    Journal journal;
    std::vector<Sim::Resources> reported;
    // Declared last, so that it is constructed after and destroyed before the list that its
    // callback writes to.
    Battle battle{[this](Sim::Resources won) { reported.push_back(won); }, CountingSeeds()};
};

TEST_F(BattleTest, DeploysInReverseAndDropsWhatCannotEnter) {
    base.Add(BuildingID::camp, 10, 10, 3);
    Start();
    // The camp covers three cells each way from (10, 10), so row 12 is its last and row 13 the
    // first free one.
    EXPECT_FALSE(battle.CanAddUnit(10, 12));
    EXPECT_TRUE(battle.CanAddUnit(10, 13));

    battle.AddUnit(MakeUnit(1, dummy), -2, 46, journal.Mover());
    battle.AddUnit(MakeUnit(2, dummy), 0, 0, journal.Mover());
    // Columns -2 and 46 were accepted above, so -3 and 47 are the first ones beyond either end.
    // The largest integer shows that the bounds check copes with extreme values too.
    for (const int32_t outside : {-3, 47, std::numeric_limits<int32_t>::max()})
        battle.AddUnit(MakeUnit(3), outside, 0, journal.Mover());
    battle.AddHero(nullptr, 0, 0, journal.Mover());
    battle.AddSpell(Shared(Data::Spell{}), 0, 0);
    battle.SetEnd(true);
    // Comes after the end has been set and must therefore be dropped, although its cell is a good
    // one: only units 1 and 2 may appear in the journal.
    battle.AddUnit(MakeUnit(4), 0, 0, journal.Mover());
    Play(battle, 1);

    EXPECT_THAT(journal["spawn"], ElementsAre("spawn 2", "spawn 1"));
    // Unit 2 went down last and spawned first, so it holds index 0. Cell (0, 0) puts it at (0.5,
    // 0.5), the middle of the cell.
    EXPECT_EQ(battle.units()[0].positionOnGrid(), (Sim::BattleVector2{0.5f, 0.5f}));
    EXPECT_THAT(battle.spells(), IsEmpty());
}

TEST_F(BattleTest, SurvivesBuildingsOffTheGridAndADefenceWithoutSpeed) {
    base.AddDefence(3, 3, 10).speed = 0;
    // Starting at 45 with a size of 6, the mine runs to cell 50 and hangs over the edge. The wall
    // and the vault go further: one has an absurd width and the other lies far outside.
    base.Add(BuildingID::mine, 45, 45, 6);
    base.Add(BuildingID::wall, -40, 3).columns = std::numeric_limits<int32_t>::max();
    base.Add(BuildingID::vault, 9000, -9000, 3);
    Start();
    battle.AddUnit(MakeUnit(10, {.damage = 100}), 0, 0, journal.Mover());
    Play(battle, 1000);

    EXPECT_THAT(journal["damage"], IsEmpty());
    EXPECT_THAT(journal["destroy"], testing::IsSupersetOf({"destroy 1 0", "destroy 2 0"}));
    // The vault, fourth to be added, lies where no unit gets to it, so it has to outlast the 1000
    // frames.
    EXPECT_TRUE(battle.FindBuilding(4)->alive());
}

TEST_F(BattleTest, TenTenthsEarnEveryStar) {
    // Adding 0.1 ten times in binary floating point gives slightly less than 1, so the last star
    // must not depend on an exact comparison with 1.
    for (int i = 0; i < 10; ++i)
        base.Add(i == 0 ? BuildingID::commandcenter : BuildingID::camp, 10 + i, 10).percentage = 0.1;
    Start();
    battle.winTrophies = 31;
    battle.loseTrophies = 12;
    EXPECT_EQ(battle.GetTrophies(), -12);

    battle.AddUnit(MakeUnit(20, {.attackRange = 20, .damage = 100}), 9, 10);
    // Stops at the second star, which is due when half has fallen: five buildings of a tenth each.
    // The time check keeps the loop from running forever if that star fails to come.
    while (battle.stars() < 2 && !battle.timeUp())
        Play(battle, 1);
    EXPECT_EQ(journal["destroy"].size(), 5u);
    EXPECT_EQ(battle.GetTrophies(), 30);
    EXPECT_TRUE(battle.CanBattleGoOn());

    Play(battle, 100);
    EXPECT_EQ(journal["star"].size(), 3u);
    // With winTrophies at 31, two stars paid 30 and the third brings the full 31. Before the first
    // star the result was the loss of 12.
    EXPECT_EQ(battle.GetTrophies(), 31);
    EXPECT_FALSE(battle.CanBattleGoOn());
}

TEST_F(BattleTest, ReportsLootOnceFromInsideTheDamageCallback) {
    base.Add(BuildingID::commandcenter, 10, 10);
    base.Add(BuildingID::camp, 20, 20);
    // Replaces the journal's callbacks, so Start is not used here. Asking for the loot from within
    // the callback re-enters the battle in the middle of a hit.
    battle.Initialize(base.Build(), {.damage = [this](int64_t id, float) {
                          EXPECT_EQ(id, 1) << "only buildings with loot report damage";
                          battle.GetlootedResources();
                      }});
    battle.SetLootStorages({{{.databaseID = 1, .lootGoldStorage = 1000, .lootPowerStorage = 10}}});
    battle.AddUnit(MakeUnit(10, {.damage = 50}), 10, 9);
    battle.AddUnit(MakeUnit(11, {.damage = 50}), 20, 19);
    Play(battle, 10);

    const Sim::Loot loot = battle.GetlootedResources();
    EXPECT_EQ(loot.looted, (Sim::Resources{500, 5, 0}));
    EXPECT_EQ(loot.lootable, (Sim::Resources{1000, 10, 0}));
    // The entries add up to the 500 gold and 5 power looted, half of what was stored. Each call
    // reports only what is new since the one before, so the final call above must not add the gold
    // a second time.
    EXPECT_EQ(reported, (std::vector<Sim::Resources>{{.gold = 500}, {.power = 5}}));
}

TEST_F(BattleTest, AWallBreakerForgetsTheFallenBuildingItOnceHeadedFor) {
    // While the nearest shut-in mine has only obstacles round it, no wall is sought, and the breaker heads through the
    // long fence for the first mine like anyone else. From there the walled mine is the nearer.
    base.Add(BuildingID::mine, 20, 12).health = 10;
    base.Add(BuildingID::mine, 20, 19);
    base.Add(BuildingID::mine, 20, 0);
    base.Enclose(20, 0, 1, BuildingID::obstacle);
    for (int x = 5; x < 36; ++x)
        base.Add(BuildingID::wall, x, 10).health = 10;
    base.Enclose(20, 19, 2);
    Start();
    // From row 8 the mine at row 0 is 8 cells away and the one at row 19 is 11. Once the breaker
    // is through the fence, at row 11, it is 11 against 8, and the walled mine wins. The first
    // mine has fallen by then and must not hold the breaker back.
    battle.AddUnit(MakeUnit(100, {.damage = 100, .priority = TargetPriority::walls}), 20, 8);
    Play(battle, 600);
    EXPECT_FALSE(battle.FindBuilding(2)->alive());
}

TEST_F(BattleTest, AUnitPutDownOnAWallBreaksThatWallFromWhereItStands) {
    base.Enclose(10, 10, 3);
    base.Add(BuildingID::mine, 10, 10);
    Start();
    // The ring lies three cells from (10, 10), so columns 7 and 13 are wall cells. With a range of
    // 0 a unit reaches nothing but what it stands on, so any other choice of wall would make it
    // walk and fail the position check.
    battle.AddUnit(MakeUnit(100, {.attackRange = 0, .priority = TargetPriority::all}), 7, 10);
    battle.AddUnit(MakeUnit(101, {.attackRange = 0, .priority = TargetPriority::walls}), 13, 10);
    Play(battle, 1);

    for (const Sim::Mover& unit : battle.units()) {
        const Sim::Building& wall = battle.buildings()[unit.target];
        EXPECT_TRUE(wall.isWall());
        EXPECT_EQ(unit.position, wall.worldCenterPosition);
        EXPECT_EQ(wall.health, 90);
    }
}

TEST_F(BattleTest, ItsRulesCanBeAskedOneByOne) {
    base.Add(BuildingID::mine, 10, 14);
    base.Add(BuildingID::bunker, 14, 10);
    // The defence and the portal both lie 20 cells from the unit's cell and reach 20, so the range
    // checks below are made right at the limit.
    base.AddDefence(10, 30, 20).damage = 0;
    base.Add(BuildingID::portal, 30, 10).radius = 20;
    Start();
    battle.AddUnit(MakeUnit(20, {.moveSpeed = 0, .attackRange = 4, .priority = TargetPriority::none}), 10, 10);
    battle.AddOpHero(MakeHero(21, {.health = 0, .attackRange = 3}), 12, 10);
    Play(battle, 1);

    const Sim::Targets all = battle.ListUnitTargets(0).GetAllTargets();
    const auto building = [](int32_t index) { return testing::Field(&Sim::Candidate::building, index); };
    EXPECT_THAT(all, ElementsAre(building(1), building(3), building(0), building(2)));
    // Mine 0 and bunker 1 are both 4 cells away, the other two 20. The list runs 1, 3, 0, 2, so a
    // tie that goes to the later entry yields 0.
    battle.AssignTarget(0, all, TargetType::unit, false);
    EXPECT_EQ(battle.units()[0].target, 0) << "the last of the equally near";
    battle.FindTargets(0, TargetPriority::defenses, TargetType::unit);
    EXPECT_EQ(battle.units()[0].target, 2) << "the bunker is no defence here";

    EXPECT_TRUE(battle.IsBuildingInRange(0, 1, TargetType::unit));
    EXPECT_TRUE(battle.IsUnitInRange(0, 2));
    EXPECT_FALSE(battle.IsTargetValid(2));
    EXPECT_FALSE(battle.FindUnitTargets(0));
    EXPECT_TRUE(battle.IsUnitInRangeofPortal(0, 0));
    EXPECT_TRUE(battle.IsUnitInRangeforOpHero(0, 0));
    // One unit and one hero are present, each at index 0, so -1 and 1 lie just outside the lists.
    // The range questions answer false for them, whereas HandleUnit has to throw.
    for (const int32_t nobody : {-1, 1}) {
        EXPECT_FALSE(battle.IsUnitInRange(nobody, 2));
        EXPECT_FALSE(battle.IsUnitInRangeforOpHero(nobody, 0));
        EXPECT_FALSE(battle.IsOpHeroInRangeForUnit(0, nobody, TargetType::unit));
        EXPECT_THROW(battle.HandleUnit(nobody, 1), std::out_of_range);
    }
}

using DefendingHero = BattleTest;

// Unit 11 is 3 cells from the hero and 17 from the mine, and unit 12 the other way round, so each
// should strike what is near it.
TEST_F(DefendingHero, DrawsAttackersThatAreNearerToItThanToABuilding) {
    base.Add(BuildingID::mine, 30, 10);
    Start();
    battle.AddOpHero(MakeHero(9, dummy), 10, 10, journal.Mover());
    battle.AddUnit(MakeUnit(11), 13, 10, journal.Mover());
    battle.AddUnit(MakeUnit(12), 27, 10, journal.Mover());
    Play(battle, 30);
    EXPECT_THAT(journal["attack"], testing::UnorderedElementsAre("attack 11 opHero 9", "attack 12 building 1"));
}

TEST_F(DefendingHero, IsWeighedAgainstTheBuildingWithItsIndexIfThereIsOne) {
    base.Add(BuildingID::mine, 10, 12);
    Start();
    Battle bare({}, CountingSeeds());
    bare.Initialize({});
    // Hero and mine share index 0 in their own lists. In the first battle the mine is 2 cells from
    // the unit and the hero 10, and in the bare one there is no building at that index. Both units
    // pick the hero, but only the one in the bare battle sets out in the first frame.
    for (Battle* each : {&battle, &bare}) {
        each->AddOpHero(MakeHero(9, dummy), 20, 10);
        each->AddUnit(MakeUnit(each == &bare ? 11 : 12, {.priority = TargetPriority::none}), 10, 10, journal.Mover());
        Play(*each, 1);
        EXPECT_EQ(each->units()[0].targetType, TargetType::opHero);
    }
    EXPECT_EQ(journal["target 11"].size(), 2u);
    EXPECT_GT(bare.units()[0].positionOnGrid().x, 10.5f);
    EXPECT_EQ(journal["target 12"].size(), 1u);
    EXPECT_EQ(battle.units()[0].positionOnGrid().x, 10.5f) << "with the building nearer, it waits a frame";
}

TEST_F(DefendingHero, PrefersUnitsAndIsEnragedByTheAttackersFrenzy) {
    Start();
    battle.AddHero(MakeHero(1, dummy), 11, 10, journal.Mover());
    battle.AddUnit(MakeUnit(2, {.health = 15, .moveSpeed = 0, .damage = 0}), 12, 10, journal.Mover());
    // The attacking hero is 1 cell away and the unit 2, yet the unit is struck first. A strength
    // of 0.5 turns a blow of 10 into 15, just enough to kill the unit and free the defender for
    // the hero. The spell lies far from the fight, so its place plays no part.
    battle.AddOpHero(MakeHero(9, {.attackRange = 3}), 10, 10, journal.Mover());
    battle.AddSpell(MakeSpell(SpellID::frenzy, 1, 100, 0.5f), 40, 40);
    Play(battle, 19);
    EXPECT_THAT(journal["attack 9"], IsEmpty()) << "its timer starts from nothing";
    Play(battle, 26);
    EXPECT_THAT(journal["attack 9"], ElementsAre("attack 9 unit 2", "attack 9 hero 1"));
    EXPECT_THAT(journal["damage"], testing::IsSupersetOf({"damage 2 15", "damage 1 15"}));
}

TEST_F(DefendingHero, FightsTheUnitThatSharesADeadHerosIndex) {
    Start();
    // The dead hero and the living unit both have index 0, each in its own list. An index without
    // its target type would lead the defender to the dead one.
    battle.AddHero(MakeHero(1, {.health = 0}), 0, 0);
    battle.AddUnit(MakeUnit(2, dummy), 12, 10);
    battle.AddOpHero(MakeHero(9, {.attackRange = 3}), 10, 10, journal.Mover());
    Play(battle, 25);
    EXPECT_THAT(journal["target"], ElementsAre("target 9"));
    EXPECT_THAT(journal["attack"], ElementsAre("attack 9 unit 2"));
}

TEST_F(DefendingHero, IsNeitherAttackedNorDistractedAcrossAWall) {
    // The walls' low indices are also indices of movers. The unit that it passed over falls to a defence before the
    // next one comes: no trace of the way to the first may keep it from striking the second.
    base.Enclose(10, 10, 1);
    base.AddDefence(4, 9, 5);
    Start();
    battle.AddUnit(MakeUnit(21, {.health = 10, .attackRange = 3}), 8, 9, journal.Mover());
    battle.AddOpHero(MakeHero(29, {.moveSpeed = 0.01f, .attackRange = 5}), 10, 10, journal.Mover());
    Play(battle, 40);
    EXPECT_THAT(journal["target 29"], IsEmpty());
    EXPECT_THAT(journal["attack 21"], Not(Contains("attack 21 opHero 0")));
    ASSERT_THAT(journal["die"], ElementsAre("die 21"));

    // Lands in the defender's own cell, inside the ring, so this time no wall stands between them.
    battle.AddUnit(MakeUnit(22, dummy), 10, 10, journal.Mover());
    Play(battle, 25);
    EXPECT_THAT(journal["attack 29"], ElementsAre("attack 29 unit 22"));
}

TEST_F(DefendingHero, WandersAboutThePortal) {
    base.Add(BuildingID::portal, 20, 20, 3).radius = 12;
    Start();
    battle.AddOpHero(MakeHero(9), 19, 19);
    std::set<std::pair<int32_t, int32_t>> destinations;
    for (int frame = 0; frame < 2000; ++frame) {
        Play(battle, 1);
        // There is not always a path, so frames without one are passed over. The set keeps one
        // entry per place, however many frames a walk takes, and so its size counts different
        // destinations.
        if (const auto& path = battle.opHeroes()[0].path) {
            ASSERT_LT(Sim::BattleVector2::Distance(path->destination(), Sim::BattleVector2Int{22, 22}), 12);
            destinations.emplace(path->destination().x, path->destination().y);
        }
    }
    EXPECT_GT(destinations.size(), 10u);
}

TEST_F(DefendingHero, EndsItsStepWhenTheSeedRepeatsOrItsSpeedIsAbsurd) {
    int draws = 0;
    Battle stuck({}, [&] { return ++draws, 7; });
    stuck.Initialize({});
    stuck.AddOpHero(MakeHero(9, {.moveSpeed = 100}), 10, 10);
    Play(stuck, 40);
    // The first 40 frames let the hero use up its opening walk, and counting starts afresh after
    // them. Ten draws in ten frames mean one per frame: with the seed always 7, a step that kept
    // drawing until it got a new place would never end.
    draws = 0;
    Play(stuck, 10);
    EXPECT_EQ(draws, 10);

    Start();
    battle.AddOpHero(MakeHero(9, {.moveSpeed = -1}), 10, 10);
    battle.AddOpHero(MakeHero(10, {.moveSpeed = std::numeric_limits<float>::infinity()}), 10, 10);
    Play(battle, 10);
    EXPECT_EQ(battle.frameCount(), 10);
}

} // namespace

} // namespace Velmor::Tarrowind::Staging
