/*
 * Runs each kind of battle on random bases with random armies and asks only for what must hold
 * whatever is drawn: some mover attacks, the percentage stays within 1, no building has negative
 * health, and the run comes to an end. The test parameter seeds the generator that supplies the
 * layouts, fighters and deployments. Each test sets up its battle from AnyBase and passes Fight a
 * function that sends in reinforcements.
 */
#include "Staging.h"
#include "battle/Battle.h"
#include "battle/GloomFiendAttackCompaign.h"
#include "battle/GloomfiendsDefenseCompaign.h"
#include "battle/PVEAttackBattle.h"

#include <random>

namespace Velmor::Tarrowind::Staging {

namespace {

/// Crowded, overlapping bases and motley armies. Odd seeds also draw values that no sound record holds.
class RandomBattle : public testing::TestWithParam<int> {
protected:
    int32_t Below(int32_t bound) { return static_cast<int32_t>(_random() % bound); }
    // One draw in 40 gives a cell from -5 to 54, which may lie off the grid. The others fall
    // between 5 and 26, close enough together for buildings to overlap.
    int32_t Cell() { return Below(40) == 0 ? Below(60) - 5 : 5 + Below(22); }

    template <class Enum>
    Enum Any() {
        return Data::valuesOf<Enum>[_random() % Data::valuesOf<Enum>.size()];
    }

    float UpTo(float most) {
        using Limits = std::numeric_limits<float>;
        constexpr std::array odd{0.0f, -1.0f, 1e30f, Limits::infinity(), Limits::quiet_NaN()};
        // Even seeds stop at the first condition and only get ordinary values, from a tenth of the
        // limit up to the whole: 0.5 to 5 for a limit of 5. With an odd seed about one value in 12
        // is zero, negative, huge, infinite or not a number.
        if (GetParam() % 2 == 1 && Below(12) == 0)
            return odd[_random() % odd.size()];
        return most * static_cast<float>(1 + Below(10)) / 10;
    }

    Fighter AnyFighter() {
        // The values inside braces are evaluated from left to right, so reordering the fields
        // changes which draw each one gets.
        return {Below(300),
                UpTo(5),
                UpTo(2),
                UpTo(5),
                UpTo(60),
                UpTo(2),
                Below(2) ? UpTo(9) : 0,
                Any<TargetPriority>(),
                Any<MoveType>(),
                UpTo(3)};
    }

    std::vector<Sim::Building> AnyBase() {
        Base base;
        for (int i = 0; i < 3; ++i)
            base.Enclose(Cell(), Cell(), 1 + Below(6));
        for (int i = 0; i < 30; ++i) {
            const int32_t x = Cell();
            Data::Building& building = base.Add(Any<BuildingID>(), x, Cell(), Below(5));
            building.goldStorage = Below(1000);
            // Thirty buildings share the whole equally, which is what makes the upper bound on the
            // percentage in Fight meaningful.
            building.percentage = 1.0 / 30;
            building.radius = UpTo(9);
            building.targetType = Below(3) ? Data::BuildingTargetType::none : Any<Data::BuildingTargetType>();
            building.speed = UpTo(2);
            building.damage = UpTo(20);
            building.splashRange = Below(2) ? UpTo(2) : 0;
            building.blindRange = Below(4) ? 0 : UpTo(3);
        }
        return base.Build();
    }

    void DeployArmy(ArmySimulation& battle) {
        battle.AddUnit(MakeUnit(1, AnyFighter(), Any<Data::UnitID>()), Cell(), Cell(), _counting);
        if (Below(5) == 0)
            battle.AddHero(MakeHero(2, AnyFighter()), Cell(), Cell(), _counting);
        if (Below(5) == 0)
            battle.AddSpell(MakeSpell(Any<SpellID>(), UpTo(6), Below(5), UpTo(30), UpTo(2)), Cell(), Cell());
    }

    void Fight(Simulation& battle, auto deploy) {
        for (int frame = 0; frame < 2400; ++frame) {
            // Deploys at frames 0, 15 and so on up to 585, 40 times in all, and leaves 1800 frames
            // for the battle to play out.
            if (frame < 600 && frame % 15 == 0)
                deploy();
            battle.ExecuteFrame();
        }
        // Guards against an empty success: a run in which nobody ever struck would pass the other
        // checks as well.
        EXPECT_GT(_attacks, 0);
        EXPECT_LE(battle.percentage(), 1.0001);
        for (const Sim::Building& building : battle.buildings())
            EXPECT_GE(building.health, 0);
    }

    std::mt19937 _random{static_cast<uint32_t>(GetParam())};
    int _attacks = 0;
    Sim::MoverCallbacks _counting{.attack = [this](int64_t, int64_t, TargetType) { ++_attacks; }};
};

TEST_P(RandomBattle, RaidRunsToTheEnd) {
    Battle battle({}, CountingSeeds());
    // Asking for the loot on each report of damage tests that the battle can be re-entered in the
    // middle of a frame.
    battle.Initialize(AnyBase(), {.damage = [&](int64_t, float) { battle.GetlootedResources(); }});
    Fight(battle, [&] {
        DeployArmy(battle);
        if (Below(10) == 0)
            battle.AddOpHero(MakeHero(3, AnyFighter()), Cell(), Cell());
    });
}

TEST_P(RandomBattle, CampaignRaidRunsToTheEnd) {
    GloomFiendAttackCompaign battle;
    battle.Initialize(AnyBase());
    Fight(battle, [&] { DeployArmy(battle); });
}

TEST_P(RandomBattle, CampaignAttackRunsToTheEnd) {
    PVEAttackBattle battle;
    battle.Initialize(AnyBase(), GetParam());
    Fight(battle, [&] {
        DeployArmy(battle);
        // A share of 1/40 for each of the 40 deployments adds up to 1 at most. These gloomfiends
        // do not get the counting callbacks, so only the army's attacks are counted.
        battle.AddGloomfiend(MakeGloomFiend(3, AnyFighter(), 1.0 / 40), Cell(), Cell(), {.spawned = [](int64_t) {}});
    });
}

TEST_P(RandomBattle, DefenceRunsToTheEnd) {
    GloomfiendsDefenseCompaign defence({}, CountingSeeds());
    defence.Initialize(AnyBase(), {});
    Fight(defence, [&] {
        defence.AddGloomFiend(MakeGloomFiend(3, AnyFighter()), Cell(), Cell(), _counting);
        if (Below(10) == 0)
            defence.AddHero(MakeHero(2, AnyFighter()), Cell(), Cell());
    });
}

// Seeds 0 to 7 give four ordinary and four odd runs of each test, 32 in all.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomBattle, testing::Range(0, 8));

} // namespace

} // namespace Velmor::Tarrowind::Staging
