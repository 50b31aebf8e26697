/*
 * Checks routines, timers and tweens by running them on a component and stepping simulated time.
 * The fixture's routines append letters to a shared trace, so one string shows both what ran and
 * in which order; an exclamation mark stands for something that should not have run. Tests of
 * tweens read the position and scale of a second object instead.
 */
#include "driver/EngineTest.h"
#include "engine/core/Time.h"
#include "engine/flow/Tweens.h"
#include "support/Log.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

class FlowTest : public EngineTest {
protected:
    Routine Inner() {
        trace += 'b';
        co_await Seconds(0);
        trace += 'c';
        co_await Seconds(1);
        trace += 'd';
    }

    Routine Outer() {
        trace += 'a';
        co_await Inner();
        co_await RealSeconds(1);
        trace += 'e';
    }

    // Ends the component whose routine is awaiting this one, so the caller must not go on to its
    // next line.
    Routine Suicide() {
        Destroy(owner);
        co_return;
    }

    Routine CallsSuicide() {
        co_await NextFrame();
        co_await Suicide();
        trace += '!';
    }

    Routine Fails() {
        co_await NextFrame();
        throw std::runtime_error("broken routine");
    }

    Ref<Component> owner = Object::Create("owner")->Add<Component>();
    Ref<Object> thing = Object::Create("thing");
    std::string trace;
};

TEST_F(FlowTest, RoutinesRunAtOnceAndWaitOnTheirOwnClock) {
    const Task task = owner->Run(Outer());
    EXPECT_EQ(trace, "ab");
    // With scaled time standing still, Seconds(0) is over after one frame while Seconds(1) makes
    // no headway, not even in 5 s.
    Time::SetScale(0);
    game.Step();
    EXPECT_EQ(trace, "abc");
    game.RunFor(5s);
    EXPECT_EQ(trace, "abc");

    Time::SetScale(2);
    // At scale 2 these 550 ms count as 1.1 s, just enough for Seconds(1).
    game.RunFor(550ms);
    EXPECT_EQ(trace, "abcd");
    // RealSeconds does not heed the scale, so the routine finishes even with scaled time stopped.
    Time::SetScale(0);
    game.RunFor(1100ms);
    EXPECT_EQ(trace, "abcde");
    EXPECT_FALSE(task.running());
}

TEST_F(FlowTest, WorkEndsWithItsOwnerItsTargetOrACancel) {
    const auto fail = [this] { trace += '!'; };
    owner->After(0, fail).Cancel();
    // Even with no duration a tween does nothing before the next frame, which leaves time to kill
    // it here.
    owner->tweens().Move(*thing, {1, 1}, 0).OnComplete(fail);
    Tween::Kill(*thing);
    const auto doomed = Object::Create("doomed");
    owner->tweens().Scale(*doomed, 2, 0).OnComplete(fail);
    doomed->Destroy();
    owner->Run(Fails());
    owner->Run(CallsSuicide());
    // Would fire in every frame, but CallsSuicide destroys the owner in the first one.
    owner->Every(0, fail);
    game.RunFor(1s);

    EXPECT_EQ(trace, "");
    EXPECT_EQ(thing->position, Vec2(0));
    EXPECT_EQ(Log::TakeErrors("broken routine"), 1);
}

TEST_F(FlowTest, TheNewestTweenWinsAndYoyosAndPunchesComeHome) {
    float value = 0;
    owner->tweens().Value(0, 5, 1, [&](float v) { value = v; });
    owner->tweens().Value(0, 9, 1, [&](float v) { value = v; });
    // At 350 ms this is 0.15 s past its delay, so the scale is on its way out and not yet home.
    owner->tweens().Scale(*thing, 2, 0.3f).SetDelay(0.2f).Yoyo(2);
    owner->tweens().Punch(*thing, {0, 10}, 0.5f);
    game.RunFor(350ms);
    EXPECT_GT(thing->scale.x, 1);
    EXPECT_NE(thing->position, Vec2(0));
    // Starts while the first punch has the thing off its place. Home must remain the original
    // position, not the one found now.
    owner->tweens().Punch(*thing, {0, 10}, 0.5f);
    game.RunFor(1s);

    EXPECT_EQ(value, 9);
    EXPECT_EQ(thing->scale, Vec2(1));
    EXPECT_NEAR(thing->position.y, 0, 1e-4);
}

TEST_F(FlowTest, APathKeepsItsSpeedAndReportsEveryWaypoint) {
    std::vector<int> passed;
    const auto note = [&](int index) { passed.push_back(index); };
    // The way is 3 + 0 + 4 = 7 units long. At speed 2 the thing has gone 4 units after 2 s, which
    // is 3 across and 1 up, and it arrives after 3.5 s. The repeated point adds no length but is
    // still reported.
    owner->tweens().Path(*thing, {{3, 0}, {3, 0}, {3, 4}}, 2, note).OnComplete([&] { trace += 'x'; });
    game.RunFor(2s);
    EXPECT_NEAR(glm::distance(thing->position, {3, 1}), 0, 1e-3);
    game.RunFor(2s);
    EXPECT_THAT(passed, ElementsAre(0, 1, 2, 3));

    // A path without points completes in the next frame, not inside the call.
    owner->tweens().Path(*thing, {}, 2).OnComplete([&] { trace += 'y'; });
    EXPECT_EQ(trace, "x");
    game.Step();
    EXPECT_EQ(trace, "xy");
}

TEST_F(FlowTest, TheLocalClockRisesWhileSimulatedTimeStands) {
    // No frame is stepped between the two readings, so they must differ without help from the
    // simulated clock.
    const Time::Instant first = Time::Now();
    EXPECT_LT(Time::Instant(), first);
    EXPECT_LT(first, Time::Now());
}

} // namespace
} // namespace Testing
