/*
 * Checks how units, the hero and the gloomfiends walk, glide, strike and recover in the home
 * world. Some tests take the actors that the account brings, while others make them from their
 * templates. `Make` leaves an actor uninitialised, and `Deploy` also gives it a record and a
 * target, which is what lets it glide as in a battle. Simulated time moves on when a test turns
 * frames, so each expectation belongs to the moment after the last run or step.
 */
#include "data/Rules.h"
#include "game/screens/home/UI_Main.h"
#include "game/world/actors/BattleUnit.h"
#include "game/world/actors/GloomFiendUnit.h"
#include "game/world/actors/Hero.h"
#include "game/world/effects/UI_Projectile.h"
#include "game/world/effects/UI_SpellEffect.h"
#include "game/world/obstacles/ObstacleBuildingManager.h"
#include "journeys/home/LifeJourney.h"

namespace Testing {
namespace {

class ActorsJourney : public LifeJourney {
protected:
    template <class Actor, class Kind>
    static Ref<Actor> Make(Kind kind, Vec2 position = {}) {
        return Actor::TemplateOf(kind).template Instantiate<Actor>(nullptr, position);
    }

    template <class Actor, class Record, class Kind>
    static Ref<Actor> Deploy(Kind kind, Vec2 position) {
        const Ref<Actor> actor = Make<Actor>(kind, position);
        actor->Initialize(0, 1, std::make_shared<Record>());
        // With the offset taken out here, target plus offset is the very place where the actor
        // already stands, so it has nowhere to glide until a test moves the target.
        actor->positionTarget = position - actor->positionOffset;
        return actor;
    }

    static Ref<Hero> homeHero() { return home().getBuilding(BuildingID::portal)->currentHero; }
};

TEST_F(ActorsJourney, ATrainedUnitWalksToTheCampLoitersAndMarchesIndoors) {
    Play(Start::veteran);
    const Building& camp = First(BuildingID::camp);
    const auto unit = Make<BattleUnit>(Data::UnitID::scout);
    unit->InitializeTrainedUnit(false);
    EXPECT_EQ(unit->position(), home().getBuildingPosition(BuildingID::barracks));

    // Each round waits for a walk to begin and then to end. Waiting just for the unit to stand
    // still would succeed at once, before it had set out.
    for (int walk = 0; walk < 3; ++walk) {
        game.RunUntil([&] { return unit->moving; }, 8s);
        game.RunUntil([&] { return !unit->moving; }, 60s);
        EXPECT_TRUE(camp.footprint().Contains(home().WorldToCell(unit->position())));
    }
    EXPECT_EQ(StateOf(*unit), "Unit_Idle_Right");
    View(camp.center(), 6);
    Look("home/camp");

    // From the middle of a camp no path leads out.
    unit->object().position = camp.position();
    unit->AttackOnBase();
    game.RunUntil([&] { return !unit->shown(); }, 60s);
    game.RunFor(8s);
    EXPECT_EQ(CellsBetween(*unit, First(BuildingID::commandcenter)), 1);
}

TEST_F(ActorsJourney, AUnitWithoutItsBuildingsStandsStill) {
    Play(Start::newcomer);
    // With the base empty, none of the three calls below finds a building to walk to or from, and
    // the unit must stay at (3, 9), where it was made.
    home().Clear();
    const auto unit = Make<BattleUnit>(Data::UnitID::mudclad, {3, 9});
    unit->InitializeTrainedUnit(false);
    unit->AlreadyTrainedUnit();
    unit->AttackOnBase();
    game.RunFor(1s);
    EXPECT_EQ(unit->position(), Vec2(3, 9));
    EXPECT_FALSE(unit->moving);
}

TEST_F(ActorsJourney, TheHeroWandersNearHerPortalWhileSheRegenerates) {
    Play(Start::veteran);
    // The time is set in the server's account, and the restart makes the game load it from there.
    server.Account().hero->recoveredAt = server.now() + 30s;
    game.Restart();
    const Ref<Hero> hero = homeHero();
    game.RunUntil([&] { return hero->position() != hero->portal->position() && !hero->moving; }, 20s);
    EXPECT_LE(CellsBetween(*hero, *hero->portal), hero->portal->data()->radius + 1);
    EXPECT_TRUE(hero->startRegen());
    EXPECT_EQ(hero->RegenCost(), 1);
    View(hero->position(), 6);
    Look("home/hero-regenerating");

    // Recovery was due 30 s after the account was changed, so 31 s from here is enough whatever
    // the walk above took.
    game.RunUntil([&] { return !hero->startRegen(); }, 31s);
    EXPECT_TRUE(hero->data->battle_ready);
}

TEST_F(ActorsJourney, GemsEndTheHerosRegenerationIfThereAreEnough) {
    Play(Start::veteran);
    server.Account().hero->recoveredAt = server.now() + 50s;
    game.Restart();
    // The number of gems doubles as the number of requests expected: with 0 nothing is sent and
    // she goes on regenerating, with 1 a single request ends it and spends the gem.
    for (const int gems : {0, 1}) {
        server.Account().stock.gems = gems;
        game.Sync();
        Select(BuildingID::portal);
        game.Tap("Options/instantRegen");
        game.Sync();
        EXPECT_EQ(Sent(RequestsID::INSTANTREGEN), gems);
        EXPECT_EQ(homeHero()->startRegen(), gems == 0);
    }
    EXPECT_FALSE(server.Account().hero->recoveredAt);
    EXPECT_EQ(player().data->gems, 0);
}

TEST_F(ActorsJourney, OnlyAnActorThatABattleInitialisedGlides) {
    Play(Start::newcomer);
    const auto fighter = Deploy<BattleUnit, Data::Unit>(Data::UnitID::tiny, {0, 20});
    const auto bystander = Make<Hero>(Data::HeroID::sylvia, {0, 20});
    // The target moves from y 20 to 28, and the 50 ms step below covers half of that, to 24. The
    // bystander was never initialised, so the same step leaves it in place.
    fighter->positionTarget.y += 8;
    fighter->moving = true;
    game.Step(50ms);
    EXPECT_NEAR(fighter->position().y, 24, 0.001);
    EXPECT_EQ(StateOf(*fighter), "Unit_Move_Up");
    EXPECT_EQ(bystander->position(), Vec2(0, 20));

    fighter->Attack();
    game.Step(10ms);
    EXPECT_EQ(StateOf(*fighter), "Unit_Attack_Up");
    // The glide goes on during the strike. From its target at (0, 28) the point (-5, 28) lies
    // straight to the left, hence the state expected at the end.
    fighter->Attack({-5, 28});
    game.RunFor(500ms);
    EXPECT_EQ(fighter->position(), fighter->targetPosition());
    EXPECT_EQ(StateOf(*fighter), "Unit_Attack_Left");
}

TEST_F(ActorsJourney, EveryActorShotAndSpellShowsInTheWorld) {
    Play(Start::newcomer);
    ObstacleBuildingManager::instance()->ClearObstacles();
    UI_Main::instanse()->SetStatus(false);
    home().Clear();
    const Vec2 middle = home().CellToWorld(Vec2(Data::gridSize) / 2.f);
    // Lays out a grid around the middle: columns are 3.4 apart and rows go down by 3.6. Column 0
    // of row 0 is 14.5 to the left and 8 up, and column 8 is 12.7 to the right.
    const auto seat = [&](float column, float row) { return middle + Vec2(column * 3.4f - 14.5f, 8 - row * 3.6f); };
    auto nextSeat = [&, next = 0]() mutable {
        // Nine actors fill a row: the tenth call finds `next` at 9 and gets row 1, column 0.
        const auto [row, column] = std::div(next++, 9);
        return seat(static_cast<float>(column), static_cast<float>(row));
    };

    std::vector<Ref<BattleActor>> actors;
    for (const auto id : Data::valuesOf<Data::UnitID>)
        actors.push_back(Deploy<BattleUnit, Data::Unit>(id, nextSeat()));
    actors.push_back(Deploy<Hero, Data::Hero>(Data::HeroID::sylvia, nextSeat()));
    for (const auto id : Data::valuesOf<Data::GloomFiendID>)
        actors.push_back(Deploy<GloomFiendUnit, Data::GloomFiend>(id, nextSeat()));

    std::vector<Ref<UI_SpellEffect>> spells;
    for (const auto id : Data::valuesOf<Data::SpellID>) {
        const float column = 0.3f + 1.6f * static_cast<float>(id);
        spells.push_back(Template::Load("effects/Spell").Instantiate<UI_SpellEffect>(nullptr, seat(column, 3.7f)));
        spells.back()->Initialize(id, 1, 1.5f * home().cellSize());
    }
    // Places the templates named 1 to 4 in the folder, whose path must end in a slash because the
    // number is appended directly. The uneven columns leave more room for each wider one.
    const auto forEachWidth = [&](const std::string& folder) {
        int width = 0;
        for (const float column : {1.8f, 3.f, 4.9f, 7.5f})
            Template::Load(folder + std::to_string(++width)).Instantiate(nullptr, seat(column, 2.8f));
    };
    forEachWidth("effects/rubble/");
    View(middle, 11);
    game.RunFor(1s);

    const Vec2 flight(2.4f, 0.4f);
    for (const auto& actor : actors) {
        actor->Attack(actor->position() + flight);
        actor->Shoot(actor->shootPoint() + flight, 7);
        EXPECT_THAT(StateOf(*actor), testing::EndsWith("_Attack_Right"));
    }
    float column = -0.5f;
    // The column grows before each use, so the six muzzles stand at 0.7, 1.9 and so on up to 6.7.
    for (const std::string defence : {"blaster", "javelineer", "nuke", "bunker", "rustguard", "solarcrest"}) {
        const Vec2 muzzle = seat(column += 1.2f, 4.7f);
        Template::Load("effects/muzzles/" + defence).Instantiate(nullptr, muzzle);
        Template::Load("effects/shots/" + defence)
            .Instantiate<UI_Projectile>()
            ->Initialize(muzzle, muzzle + flight, 7, 0);
    }
    spells.front()->Pulse();
    // Short enough to catch the shots in flight. After the 350 ms further down, 470 ms from
    // firing, none may be left.
    game.RunFor(120ms);
    Look("home/actors-striking");

    forEachWidth("effects/destruction/");
    game.RunFor(350ms);
    Look("home/actors-hitting");
    EXPECT_FALSE(game.Shown("Shot"));
}

} // namespace
} // namespace Testing
