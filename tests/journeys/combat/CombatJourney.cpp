/*
 * Holds the steps that the combat tests share: starting as a veteran, finding an opponent, placing
 * troops, losing the connection and checking the return home. Deploy picks a button, asks
 * OpenGround for a spot on the screen and taps it until the count is used up, and DeployArmy
 * repeats that for every kind of troop. TakeCensus and ExpectHome work as a pair: the first is
 * called before a battle, and the second takes another census after it and compares the two.
 */
#include "journeys/combat/CombatJourney.h"

#include "data/SharedState.h"
#include "engine/scene/Stage.h"
#include "game/common/Tools.h"
#include "game/screens/battle/cards/DeployBar.h"
#include "game/world/actors/BattleUnit.h"
#include "game/world/actors/GloomFiendUnit.h"
#include "game/world/actors/Hero.h"
#include "game/world/effects/UI_SpellEffect.h"
#include "game/world/obstacles/ObstacleBuilding.h"
#include "game/world/walkers/Builder.h"
#include "game/world/walkers/CharacterUnit.h"

namespace Testing {

namespace {

template <class T>
int CountAll() {
    return static_cast<int>(Stage::current().root().GetAllInChildren<T>().size());
}

} // namespace

CombatJourney::Census CombatJourney::TakeCensus() {
    Census census{{"units", CountAll<BattleUnit>()},           {"heroes", CountAll<Hero>()},
                  {"gloomfiends", CountAll<GloomFiendUnit>()}, {"builders", CountAll<Builder>()},
                  {"villagers", CountAll<CharacterUnit>()},    {"obstacles", CountAll<ObstacleBuilding>()},
                  {"spells", CountAll<UI_SpellEffect>()}};
    // The key holds the kind and the cell, so a building that has moved shows up as a difference,
    // and two of a kind on one cell count as 2.
    for (const Ref<Building>& building : home().buildings)
        ++census[fmt::format("{} at {},{}{}", Data::NameOf(building->id), building->currentX(), building->currentY(),
                             building->scout ? " (foreign)" : "")];
    return census;
}

void CombatJourney::PlayVeteran(LanguageID language) {
    Play(Start::veteran, language);
    // The veteran's stores are full, and would take no loot.
    server.Account().stock = {.gold = 20000, .power = 1000, .wood = 100, .gems = 100};
    // The stock was changed on the server alone, and the game has to take it over before the test
    // goes on.
    game.Sync();
}

void CombatJourney::Search() {
    game.Tap("Main/Attack");
    game.Tap("Search/Find");
    game.RunUntil([&] { return raid().readyToStart() && !game.Shown("Battle/Clouds"); });
}

// The first opponent must already be on the screen, as it is after Search. It is tested before any
// tap, so a suitable one is kept.
void CombatJourney::SkipUntil(const std::function<bool()>& suits) {
    while (!suits()) {
        game.Tap("Battle/Next");
        game.RunUntil([&] { return raid().readyToStart() && !game.Shown("Battle/Clouds"); });
    }
}

Vec2 CombatJourney::OpenGround(const BattleScreen& screen, Vec2 fraction) {
    const IsoGrid& grid = screen.stage().grid();
    const Vec2 wanted = fraction * Vec2(Tools::GetCurrentResolutionEditor());
    // Far off the screen, so that any allowed cell is nearer. If no cell is allowed, this point
    // itself is returned.
    Vec2 best(-1e6f);
    // The search covers the grid and a margin of battleGridOffset cells on each side of it.
    for (int x = -Data::battleGridOffset; x < grid.gridSize.x + Data::battleGridOffset; ++x) {
        for (int y = -Data::battleGridOffset; y < grid.gridSize.y + Data::battleGridOffset; ++y) {
            const Vec2 point = OnScreen(grid.CellToWorld(Vec2(x, y) + 0.5f));
            // Compares distances on the screen, not on the grid, as the wish is a fraction of the
            // view. The simulation is asked just about cells that would be an improvement.
            if (glm::distance(point, wanted) < glm::distance(best, wanted) && screen.simulation()->CanAddHero(x, y))
                best = point;
        }
    }
    return best;
}

void CombatJourney::Deploy(AttackScreen& screen, std::string_view kind, Vec2 fraction, int count) {
    game.Tap(screen.deployBar().object().Find(kind));
    const Vec2 point = OpenGround(screen, fraction);
    // Stops early when no button is selected any more, for instance once the last one of its kind
    // is placed.
    for (; count > 0 && screen.deployBar().selected(); --count) {
        const Ref<DeployButton> button = screen.deployBar().selected();
        const int before = button->count();
        game.TapAt(point);
        // The first unit starts the battle, which can take a moment. For later units the condition
        // already holds.
        game.RunUntil([&] { return screen.isStarted(); }, 1s);
        // A failed ASSERT leaves this method but not the test that called it.
        ASSERT_EQ(button->count(), before - 1) << kind;
    }
}

void CombatJourney::DeployArmy(AttackScreen& screen) {
    int place = 0;
    for (const Ref<DeployButton>& button : screen.deployBar().buttons())
        if (!button->isSpell() && button->count() > 0)
            Deploy(screen, button->object().name(), glm::mix(Vec2(0.2f, 0.5f), Vec2(0.38f, 0.7f), place++ % 5 / 4.f));
}

void CombatJourney::LoseConnection() {
    server.DropConnections();
    // Long enough for the battle behind the box to send something into the void.
    game.RunFor(20s);
    game.Tap("MessageBox/Confirm");
    game.WaitUntilLoaded();
}

void CombatJourney::ExpectHome(Census before) {
    game.WaitFor("Main/Attack");
    game.Sync();
    game.RunFor(1s);
    // Units may have fallen in the battle, so their number comes from the server. The rest must be
    // as it was before.
    before["units"] = static_cast<int>(server.Account().units.size());
    EXPECT_THAT(TakeCensus(), testing::ContainerEq(before));
    EXPECT_FALSE(game.Shown("Battlefield"));
    // These flags and the time scale are global, so a battle that ends badly could leave them set
    // for the base.
    EXPECT_FALSE(Player::inBattle() || Player::inPVEDefense() || Data::isPVEAttack || Data::isGloomFiendDefenseReady);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(player().gold(), server.Account().stock.gold);
}

} // namespace Testing
