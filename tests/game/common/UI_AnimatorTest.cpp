/*
 * Checks how a panel opens and closes under fade, scale and position animations, and when the
 * closing action runs. The tests share the panel and animator that the fixture finds under the
 * root scene, switch on the animations they need and then move the game's clock by hand.
 */
#include "game/common/UI_Animator.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "game/common/ServicesTest.h"

namespace Testing {
namespace {

class UI_AnimatorTest : public ServicesTest {
protected:
    Ref<Object> panel = Scenes::root().Find("Panel");
    Ref<UI_Animator> animator = panel->Get<UI_Animator>();
};

TEST_F(UI_AnimatorTest, AClosingPanelGoesAndItsActionRunsOnceWithTheFirstAnimationToEnd) {
    animator->useFadeAnimation = animator->useScaleAnimation = true;
    animator->scaleAnimationTime = 2;
    animator->Open();
    game.RunFor(3s);
    EXPECT_EQ(panel->scale.x, 1);

    int completions = 0;
    animator->Close([&] { ++completions; });
    game.RunFor(400ms);
    EXPECT_TRUE(panel->active());
    game.RunFor(200ms);
    EXPECT_FALSE(panel->active());
    // The scale animation takes 2 s, so by now, 3.6 s after the close, its end has passed too and
    // a second call would show in the count.
    game.RunFor(3s);
    EXPECT_EQ(completions, 1);
}

TEST_F(UI_AnimatorTest, APanelReopenedWhileClosingStays) {
    animator->useFadeAnimation = true;
    for (const bool wholePanel : {false, true}) {
        animator->useCanvasGroup = wholePanel;
        animator->Close();
        game.RunFor(300ms);
        animator->Open();
        // Runs well past the end of the interrupted close, which must no longer hide the panel.
        game.RunFor(1s);
        EXPECT_TRUE(panel->active()) << wholePanel;
    }
}

TEST_F(UI_AnimatorTest, APanelOpensAndClosesWhileTheGameIsPaused) {
    animator->useFadeAnimation = animator->useScaleAnimation = animator->usePositionAnimation = true;
    Time::SetScale(0);
    animator->Open();
    game.RunFor(1s);
    EXPECT_EQ(panel->scale.x, 1);
    animator->Close();
    game.RunFor(1s);
    EXPECT_FALSE(panel->active());
    // The scale is global and would stay at 0 for later tests.
    Time::SetScale(1);
}

TEST_F(UI_AnimatorTest, WithoutAnyAnimationItClosesAtOnce) {
    animator->Open();
    animator->Close();
    EXPECT_FALSE(panel->active());
}

} // namespace
} // namespace Testing
