/*
 * Runs small visual scripts on scenes written as XML and compares what is on the screen with
 * expected values at known times or frames. Show wraps a snippet in a canvas and builds it, the
 * test advances the game by time or by single steps, and image looks a widget up by its name. The
 * scripts covered are fades, blinking, sprite animation and the sizing and aligning of rectangles.
 */
#include "engine/SceneFixture.h"
#include "engine/graphics/Bitmap.h"
#include "engine/ui/Widgets.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using namespace Engine;

class SceneScripts : public SceneFixture {
protected:
    Ref<Object> Show(std::string_view xml) { return Make(fmt::format("<Canvas>{}</Canvas>", xml)); }
    Image& image(std::string_view name) { return *game.Find(name)->Get<Image>(); }
};

TEST_F(SceneScripts, FadesKeepTheirTimes) {
    struct Case {
        const char* xml;
        /// Of "Faded", after 1, 2.5, 4 and 6 seconds.
        std::array<float, 4> alphas;
    };
    // The alphas follow from the attributes. The logo waits 2 s and then loses 0.25 a second: 1 -
    // 0.5 * 0.25 = 0.875 after 2.5 s and 0.5 after 4 s, where it stays.
    const Case cases[] = {
        {R"(<Image name="Faded" component="TransitionTime" blackImage="."/>)", {0.5f, 1, 0.5f, 0}},
        {R"(<Image name="Faded" component="TransitionTime" blackImage="." firstTransition="true" TransitionTime.alpha="1"/>)",
         {1, 0.25f, 0, 0}},
        {R"(<Image name="Faded" component="EndingTransition" blackImage="."/>)", {0.5f, 1, 1, 1}},
        // The logo stops where the overlay's end finds it.
        {R"(<Image component="InitialTransition" blackImage="." color="#000000" logoDelayTransition="2" logoAlpha="1"
                   logoTransitionSpeed="0.25"><Image name="Faded" bind="_logo"/></Image>)",
         {1, 0.875f, 0.5f, 0.5f}},
        {R"(<Image name="Faded" component="MonstersTransition" monsters="." color="#FFFFFF00" transitionDelay="2"/>)",
         {0, 0.25f, 1, 1}},
        {R"(<Image name="Faded" component="FireScript" fireImage="." alphaOne="1" initialDelay="2" transitionSpeed="1"/>)",
         {1, 0.5f, 0, 0}},
        {R"(<Image name="Faded" component="FireScript" fireImage="." transitionSpeed="1"/>)", {1, 1, 1, 1}},
        {R"(<Image component="PlantsTransition" plantsToDisapear="." dustySky="."><Image name="Faded" bind="_cleanSky"/></Image>)",
         {0.5f, 0, 0, 0}},
        {R"(<Image component="PlantsTransition" plantsToAppear="." dustySky="."><Image name="Faded" bind="_cleanSky"/></Image>)",
         {1, 1, 1, 1}},
    };
    for (const auto& [xml, alphas] : cases) {
        const Ref<Object> canvas = Show(xml);
        // Waits between the readings, not times from the start: they add up to 1, 2.5, 4 and 6
        // seconds.
        const std::array<Driver::Span, 4> waits{1s, 1500ms, 1500ms, 2s};
        for (size_t i = 0; i < waits.size(); ++i) {
            game.RunFor(waits[i]);
            EXPECT_NEAR(image("Faded").alpha(), alphas[i], 0.08f) << xml << " at " << i;
        }
        // The next case has a "Faded" of its own, and the lookup by name must not find this one.
        Destroy(canvas);
    }
}

TEST_F(SceneScripts, EyesWithoutAPeriodBlinkOnceAFrame) {
    Show(R"(<EyesBlink><Widget name="Eyes" bind="_eyes" active="false"/></EyesBlink>)");
    // The eyes start inactive, so the count of frames begins at their first appearance. From there
    // every step must flip them.
    game.RunUntil([this] { return game.Shown("Eyes"); });
    for (bool open : {false, true, false}) {
        game.Step();
        EXPECT_EQ(game.Shown("Eyes"), open);
    }
}

TEST_F(SceneScripts, EachSpriteStaysTwoFramesAtLeast) {
    Write("sprites/dots.json",
          R"({"pixelsPerUnit": 1, "sprites": {"a": {"rect": [0, 0, 1, 1]}, "b": {"rect": [1, 0, 1, 1]}}})");
    Bitmap({2, 1}).SavePng(assets.path() / "sprites/dots.png");
    Show(R"(<Image name="Dot" component="SpriteAnimator" image="." sprites="dots/a dots/b"/>)");

    std::string shown;
    // The name is read before the step, so the first letter belongs to the frame before any step.
    // The last character of a name is enough to tell a from b.
    for (int frame = 0; frame < 6; ++frame, game.Step())
        shown += image("Dot").sprite()->name.back();
    EXPECT_EQ(shown, "aabbaa");
}

TEST_F(SceneScripts, RectanglesAreSizedAndAligned) {
    runtime.Resize({1920, 1080});
    Show(R"(<Widget name="Tenth" component="UI_RectResizer" anchor="center" position="5 5"/>
            <Widget name="Square" component="UI_RectResizer" action="matchHeightWithWidth" anchor="center" size="40 10"/>
            <ImageAlignment>
              <Widget bind="_image1Rect" anchor="left" size="200" position="50 0"/>
              <Widget name="Second" bind="_image2Rect" anchor="left" position="0 7"/>
            </ImageAlignment>)");
    game.Step();
    // A tenth of the height of 1080 is 108. Centred, its corner is at 960 - 54 = 906 and 540 - 54
    // = 486, so the position of 5 5 must have been dropped.
    EXPECT_EQ(game.Find("Tenth")->Get<Widget>()->screenRect(), Rect::FromSize({906, 486}, Vec2(108)));
    EXPECT_EQ(game.Find("Square")->Get<Widget>()->size(), Vec2(40));
    // The second image starts where the first ends, at 50 + 200 = 250, and keeps its own y.
    EXPECT_EQ(game.Find("Second")->position, Vec2(250, 7));
}

} // namespace
} // namespace Testing
