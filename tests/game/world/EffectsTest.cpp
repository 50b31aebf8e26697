/*
 * Plays projectiles, spell effects and short-lived effects from their templates and checks where
 * they go and that they disappear. The tests instantiate a template, initialize it, run the game
 * for a set time and look at what is left. A reference to a shot turns false once the shot is
 * gone, which the tests use to wait for its end.
 */
#include "driver/EngineTest.h"
#include "engine/core/Assets.h"
#include "game/world/effects/UI_Projectile.h"
#include "game/world/effects/UI_SpellEffect.h"

namespace Testing {
namespace {

using namespace Velmor::Tarrowind;

class Effects : public EngineTest {
protected:
    static Ref<UI_Projectile> Shot() { return Template::Load("effects/shots/nuke").Instantiate<UI_Projectile>(); }
};

TEST_F(Effects, AShotFollowsItsTargetAndEndsWhereThatWasLastSeen) {
    const Ref<Object> target = Object::Create("Target");
    target->position = {10, 0};
    const auto shot = Shot();
    shot->Initialize({0, 0}, target, 10, 0);
    EXPECT_EQ(shot->object().position, Vec2(0));

    // The flight time is fixed at the launch: 10 units at a speed of 10 take 1 s. After half of it
    // the shot is halfway to where the target is now, at (5, 5), though that way is longer.
    target->position = {10, 10};
    game.RunFor(500ms);
    EXPECT_NEAR(shot->object().position.y, 5, 0.01);
    EXPECT_NEAR(shot->object().rotation, 45, 0.01);

    // With the target gone, the shot must still finish at the last position it saw.
    target->Destroy();
    game.RunUntil([&] { return !shot; }, 600ms);
    EXPECT_EQ(game.Find("Burst")->worldPosition(), Vec2(10, 10));
}

TEST_F(Effects, AnArcPeaksHalfwayWhereverItGoes) {
    for (const Vec2 goal : {Vec2(8, 0), Vec2(-8, 0), Vec2(0, -8)}) {
        const auto shot = Shot();
        shot->Initialize({0, 0}, goal, 8, UI_Projectile::GetCutveHeight(Data::BuildingID::nuke));
        game.RunFor(500ms);
        // 8 units at a speed of 8 take 1 s, so this is the middle of the flight. The arc lifts the
        // shot by 1 straight up, whatever the direction.
        EXPECT_NEAR(glm::distance(shot->object().position, goal / 2.f + Vec2(0, 1)), 0, 0.01);
        game.RunUntil([&] { return !shot; }, 600ms);
    }
}

TEST_F(Effects, AShotWithNowhereToGoDoesNotLinger) {
    // None of these has a usable flight time: one has no target, one starts at its goal and one
    // has no speed. A single step must remove them.
    const auto aimless = Shot(), pointBlank = Shot(), stalled = Shot();
    aimless->Initialize({0, 0}, Ref<Object>(), 10, 0);
    pointBlank->Initialize({1, 1}, Vec2(1, 1), 10, 1);
    stalled->Initialize({0, 0}, Vec2(1, 1), 0, 0);
    game.Step();
    EXPECT_FALSE(aimless || pointBlank || stalled);
}

TEST_F(Effects, OnlyTheZapFlashesAndItsFlashOutlivesIt) {
    for (const Data::SpellID id : Data::valuesOf<Data::SpellID>) {
        const auto spell = Template::Load("effects/Spell").Instantiate<UI_SpellEffect>();
        spell->Initialize(id, 1, 3);
        EXPECT_EQ(game.Shown(NameOf(id)), id != Data::SpellID::frenzy) << NameOf(id);
        spell->Pulse();
        spell->End();
        // Checked before any frame passes, so the burst has to be there at once and not depend on
        // the spell that has just ended.
        EXPECT_EQ(game.Shown("Burst"), id == Data::SpellID::zap) << NameOf(id);
        game.RunFor(1100ms);
        EXPECT_FALSE(game.Shown("ParticleSystem")) << NameOf(id);
    }
}

TEST_F(Effects, PassingOnesRemoveThemselves) {
    const Ref<Object> stage = Object::Create("Stage");
    // Reads the folders instead of a list, so a template added to one of them is tested without a
    // change here.
    for (const std::string folder : {"effects/hits/", "effects/muzzles/", "effects/deaths/", "effects/destruction/"})
        for (const auto& file : std::filesystem::directory_iterator(Assets::Path("templates/" + folder)))
            Template::Load(folder + file.path().stem().string()).Instantiate(stage);
    for (const char* name : {"effects/Drop", "effects/Emerge", "effects/Cleared"})
        Template::Load(name).Instantiate(stage);

    game.RunFor(3s);
    EXPECT_THAT(stage->Children(), testing::IsEmpty());
}

} // namespace
} // namespace Testing
