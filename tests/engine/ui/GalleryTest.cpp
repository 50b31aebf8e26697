/*
 * Walks a gallery template through two languages and three screen sizes, checking it and taking a
 * screenshot each time. Every round loads a fresh copy, inspects its controls, then swaps them for
 * the HUD and inspects again.
 */
#include "engine/ui/WidgetTest.h"

namespace Testing {
namespace {

using namespace Engine;

class Gallery : public WidgetTest {
protected:
    void Inspect(const Object& gallery, const std::string& name) {
        SCOPED_TRACE(name);
        EXPECT_THAT(game.BrokenTexts(), testing::IsEmpty());
        for (const Ref<Control>& control : gallery.GetAllInChildren<Control>()) {
            // Controls inside a scroll list may rightly be cut off by its view, so only the others
            // must be wholly visible.
            if (control->running() && !control->object().GetInParents<ScrollList>()) {
                EXPECT_EQ(control->widget().visibleRect(), control->widget().screenRect()) << control->object().path();
            }
        }
        game.Screenshot("engine/" + name);
    }
};

TEST_F(Gallery, HoldsInBothDirectionsOnEveryScreen) {
    for (const std::string language : {"en", "fa"}) {
        for (const Vec2i screen : {Vec2i(1280, 720), Vec2i(1024, 768), Vec2i(2400, 1080)}) {
            Translations::SetLanguage(language);
            runtime.Resize(screen);
            const Ref<Object> gallery = Template::Load("Gallery").Instantiate();
            const std::string variant = fmt::format("{}-{}x{}", language, screen.x, screen.y);
            // Two of the sizes also bring a control into another state: the narrowest taps the
            // select, the widest fills the input.
            if (screen.x == 1024) {
                game.Tap("Select");
            } else if (screen.x == 2400) {
                game.Fill("Name/Input", language == "fa" ? "سلام دنیا" : "Hello world");
                // From the end of the text, the arrow leading back into it is Right in Persian and
                // Left in English.
                game.Press(language == "fa" ? Key::Right : Key::Left, false, true);
            }
            Inspect(*gallery, "controls-" + variant);

            gallery->Find("Controls")->SetActive(false);
            gallery->Find("Hud")->SetActive(true);
            Inspect(*gallery, "hud-" + variant);
            gallery->Destroy();
        }
    }
}

} // namespace
} // namespace Testing
