/*
 * Checks which presses count as taps. Listeners for the input signals append words to one string,
 * which is taken and emptied after each gesture. Gestures come from the driver or are posted as
 * raw events, which the next step handles.
 */
#include "engine/input/Input.h"

#include "driver/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Phase = PointerEvent::Phase;

TEST_F(EngineTest, OnlyAShortStillPressOfOnePointerIsATap) {
    Tracked listener;
    std::string heard;
    Input& input = Input::current();
    input.pressed.Subscribe(&listener, [&](Vec2) { heard += "press "; });
    input.released.Subscribe(&listener, [&](Vec2) { heard += "release "; });
    input.tapped.Subscribe(&listener, [&](Vec2) { heard += "tap "; });
    input.pinchStarted.Subscribe(&listener, [&] { heard += "pinch "; });
    input.pinchEnded.Subscribe(&listener, [&] { heard += "unpinch "; });
    const Vec2 point{300, 300};

    game.TapAt(point);
    EXPECT_EQ(std::exchange(heard, ""), "press release tap ");

    runtime.Post(PointerEvent{Phase::Down, point});
    // Goes 100 pixels away on both axes and back. Judged by its end points alone, this would pass
    // for a tap.
    runtime.Post(PointerEvent{Phase::Move, point + 100.f});
    runtime.Post(PointerEvent{Phase::Up, point});
    game.Step();
    EXPECT_EQ(std::exchange(heard, ""), "press release ") << "a drag that came back";

    runtime.Post(PointerEvent{Phase::Down, point});
    game.RunFor(1s);
    runtime.Post(PointerEvent{Phase::Up, point});
    game.Step();
    EXPECT_EQ(std::exchange(heard, ""), "press release ") << "a long press";

    // The distance between the fingers changes by just 2 pixels, yet two pointers make no tap.
    game.Pinch(point, 100, 102);
    EXPECT_EQ(std::exchange(heard, ""), "press pinch unpinch release ");
    EXPECT_TRUE(input.usingTouch());

    runtime.Post(PointerEvent{Phase::Down, point});
    // No Up follows. Losing the focus ends the press by itself, with a release but without a tap.
    runtime.Post(FocusEvent{false});
    game.Step();
    EXPECT_EQ(heard, "press release ");
    EXPECT_FALSE(input.down() || input.usingTouch());
}

} // namespace
} // namespace Testing
