/*
 * Checks what the home screen shows of an account and how the camera answers to drags, wheel and
 * pinches. Gestures change the camera's target and zoom, and the view then eases towards them
 * frame by frame, so a journey either lets the view settle, snaps it with View, or reads the
 * target itself. The remaining journeys look for gaps at the edges of the ground and for the
 * states in which the camera must not move.
 */
#include "engine/graphics/Bitmap.h"
#include "engine/scene/Scenes.h"
#include "game/common/Tutorial.h"
#include "game/world/ground/Woods.h"
#include "journeys/home/HomeJourney.h"

namespace Testing {

class ViewJourney : public HomeJourney {
protected:
    static constexpr Vec2 middle{640, 360};

    // The bounds are distances from the origin, so left and down are negated before comparing: a
    // left of 30 means x may go down to -30. The slack shrinks the view a little on each side, so
    // that rounding at the very edge does not fail.
    static bool ViewIsInBounds() {
        constexpr float slack = 0.05f;
        const auto [right, left, up, down] = home().cameraBounds;
        const Vec2 low = camera().planDownLeft() + slack;
        const Vec2 high = camera().planTopRight() - slack;
        return low.x >= -left && low.y >= -down && high.x <= right && high.y <= up;
    }
};

TEST_F(ViewJourney, ShowsANewBaseAndItsAccount) {
    // Play would return only after loading, too late to see the loading screen.
    Prepare(Start::newcomer);
    game.WaitFor("Main/LoadingScreen");
    game.RunFor(1s);
    Look("home/loading");
    game.WaitUntilLoaded();

    EXPECT_EQ(home().buildings.size(), server.Account().buildings.size());
    EXPECT_EQ(game.Text("Main/Gold"), std::to_string(server.Account().stock.gold));
    EXPECT_EQ(game.Text("Main/Name"), server.Account().name);
    EXPECT_EQ(game.Text("Main/Builders"), "1/1");
    EXPECT_FALSE(game.Shown("Main/Button_PVE_Defense"));

    // Two and a half hours and 30 seconds. The spare seconds keep the text at 2H 30M while the
    // clock runs on.
    server.Account().shieldEnd = player().data->nowTime.AddSeconds(2.5 * 3600 + 30);
    game.Sync();
    EXPECT_EQ(game.Text("Main/Shield"), "2H 30M");
    Look("home/new");
    Skip(3h);
    EXPECT_EQ(game.Text("Main/Shield"), "None");
    View(camera().Target, 32);
    Look("home/new-far");
}

TEST_F(ViewJourney, ShowsAVeteransBase) {
    Play(Start::veteran);
    EXPECT_TRUE(game.Shown("Main/Button_PVE_Defense"));
    Look("home/veteran");
    View(camera().Target, 32);
    Look("home/veteran-far");
    View(camera().Target, 8);
    Look("home/veteran-near");
}

TEST_F(ViewJourney, FollowsTheDragAndZoomsWithinLimits) {
    Play(Start::newcomer);
    // The world point under the finger at the start. After the drag it must lie under the finger's
    // new place, to within a pixel.
    const Vec2 held = camera().CameraScreenPositionToWorldPosition(middle);
    game.Drag(middle, middle + Vec2(200, -100));
    LetViewSettle();
    EXPECT_LT(glm::distance(OnScreen(held), middle + Vec2(200, -100)), 1);
    EXPECT_FALSE(Building::selectedInstanse) << "a drag is no tap";

    // The view has settled, so the target is exactly 1 ahead. One frame covers about 0.0616 of the
    // way and leaves 0.9384, even if that frame lasts 100 ms.
    camera().Target += Vec2(1, 0);
    game.Step(100ms);
    EXPECT_NEAR(camera().Target.x - camera().object().position.x, 0.9384f, 0.001f) << "however long the frame";

    const float before = camera().zoom;
    game.Wheel(middle, 1);
    EXPECT_LT(camera().zoom, before);
    // The fingers spread thirtyfold, far more than the zoom allows, so it stops at its near limit
    // of 7 where 32 is the far one. The pinch back ends at 32 / 32.
    game.Pinch(middle, 40, 1200);
    LetViewSettle();
    EXPECT_FLOAT_EQ(camera().zoomScale(), 7.f / 32);
    game.Pinch(middle, 1200, 40);
    LetViewSettle();
    EXPECT_FLOAT_EQ(camera().zoomScale(), 1);
}

TEST_F(ViewJourney, FindsGroundInEveryCorner) {
    Play(Start::veteran);
    // Magenta shows wherever nothing is drawn, and the woods are switched off so that they cannot
    // cover a gap in the ground.
    Camera::main()->background = {1, 0, 1, 1};
    Scenes::FindComponent<Woods>()->SetEnabled(false);
    View(camera().Target, 32);

    for (Vec2 way : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        // Three drags of 600 by 400 pixels towards each corner push the view against its bounds.
        for (int i = 0; i < 3; ++i)
            game.Drag(middle - way * Vec2(300, 200), middle + way * Vec2(300, 200));
        LetViewSettle();
        EXPECT_TRUE(ViewIsInBounds());
        EXPECT_EQ(std::ranges::count(Runtime::current().Capture().pixels, 0xFFFF00FFu), 0);
    }
}

TEST_F(ViewJourney, HoldsStillWhenItShould) {
    Play(Start::newcomer);
    // Compares the target and not the eased position, so the answer is there as soon as the drag
    // ends.
    const auto pans = [&] {
        const Vec2 before = camera().Target;
        game.Drag(middle, middle + Vec2(40, 0));
        return camera().Target != before;
    };

    // Losing and regaining the focus costs one drag: the first is ignored and the second pans
    // again.
    Runtime::current().Post(FocusEvent{false});
    Runtime::current().Post(FocusEvent{true});
    EXPECT_FALSE(pans()) << "the first drag after the focus was away";
    EXPECT_TRUE(pans());

    tutorial().stopCameratillTaps = true;
    EXPECT_FALSE(pans());
    tutorial().stopCameratillTaps = false;

    camera().SetEnabled(false);
    EXPECT_FALSE(pans());
    // Has to be on again before Select, which moves the view to the building and taps it.
    camera().SetEnabled(true);
    int taps = 0;
    CameraController::ScreenClicked.Subscribe(&camera(), [&](Vec2) { ++taps; });
    Select(BuildingID::commandcenter);
    EXPECT_EQ(taps, 1);

    // While the info window is open, neither the wheel nor a drag may reach the camera behind it.
    game.Tap("Options/info");
    const float zoom = camera().zoom;
    game.Wheel(middle, 1);
    EXPECT_FALSE(pans());
    EXPECT_EQ(camera().zoom, zoom);
}

} // namespace Testing
