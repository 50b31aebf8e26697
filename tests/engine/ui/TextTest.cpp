/*
 * Checks how texts are fitted, translated, laid out and drawn. Sizes and boxes tell whether a text
 * wrapped or shrank, the list of broken texts tells which ones did not fit, and a global layout
 * count shows whether work was repeated. The last test compares captured pixels, so it covers the
 * whole way from string to screen.
 */
#include "engine/graphics/Bitmap.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/WidgetTest.h"

namespace Testing {
namespace {

using namespace Engine;
using TextTest = WidgetTest;

TEST_F(TextTest, WrapsThenShrinksThenGivesUp) {
    Show(R"(<Text name="Free" anchor="top" literal="Gloom at the gates"/>
            <Text name="Wraps" anchor="top" width="120" wrap="true" literal="Gloom at the gates"/>
            <Text name="Shrinks" anchor="top" width="160" literal="Gloom at the gates"/>
            <Text name="Whole" anchor="top" size="110 200" wrap="true" literal="Gloomfiends"/>
            <Text name="Cut" anchor="top" width="60" literal="Gloom at the gates"/>
            <Text name="CutBelow" anchor="top" size="50 20" wrap="true" literal="Gloom at the gates"/>)");
    EXPECT_EQ(The<Text>("Free").fittedSize(), 22);
    EXPECT_EQ(The<Text>("Wraps").fittedSize(), 22);
    // 22 is the size at which nothing had to shrink, so the wrapped text is exactly two lines
    // high.
    EXPECT_EQ(Box("Wraps").size().y, 2 * Box("Free").size().y);
    EXPECT_LT(The<Text>("Shrinks").fittedSize(), 22);
    // A single word has nowhere to wrap, so it shrinks to fit the 110 units even though wrapping
    // is on.
    EXPECT_LT(The<Text>("Whole").fittedSize(), 22);
    // Only these two count as broken: one is too narrow for its line, the other too low for its
    // wrapped lines.
    EXPECT_THAT(game.BrokenTexts(), testing::ElementsAre(testing::HasSubstr("Cut:"), testing::HasSubstr("CutBelow:")));
}

TEST_F(TextTest, ALongTextGivesWayToItsNeighbours) {
    Show(R"(<Row anchor="top-left" width="400"><Text name="Long"/><TextButton name="Go" literal="Visit them"/></Row>)");
    // Measured while the long text is still empty, as the size the button must keep afterwards.
    const Vec2 button = Box("Go").size();
    The<Text>("Long").SetText(std::string(100, 'w'));
    EXPECT_EQ(Box("Go").size(), button);
    EXPECT_NEAR(Box("Go").max.x, 400, 0.1);
}

TEST_F(TextTest, TranslatesSceneTextsButNotThoseSetFromCode) {
    Show(R"(<Text name="Scene" text="Army"/><Text name="Literal" literal="Army"/><Text name="Code" text="Clan"/>
            <InputField name="Field" placeholder="Army"/>)");
    // Army has a Persian wording, but setting it as plain text ends the translation this element
    // had from the scene.
    The<Text>("Code").SetText("Army");
    Translations::SetLanguage("fa");
    runtime.Compose();
    EXPECT_EQ(game.Text("Scene"), "ارتش");
    EXPECT_EQ(The<InputField>("Field").placeholder(), "ارتش");
    EXPECT_EQ(game.Text("Literal"), "Army");
    EXPECT_EQ(game.Text("Code"), "Army");

    The<Text>("Code").SetTranslated("Army");
    EXPECT_EQ(game.Text("Code"), "ارتش");
    // A wording without a translation is shown as it is.
    The<Text>("Code").SetTranslated("No such wording");
    EXPECT_EQ(game.Text("Code"), "No such wording");
}

TEST_F(TextTest, AnUnchangedTextIsNotLaidOutAgain) {
    Show(R"(<Column name="Box" anchor="center" width="120"><Text name="Timer" literal="1"/>
            <Text name="Still" wrap="true" literal="Gloom at the gates"/><Text literal="A text that must shrink"/>
            </Column>)");
    // Composing first finishes the pending layouts, so the count taken next is a steady starting
    // point.
    runtime.Compose();
    const int64_t before = TextLayout::count();
    The<Text>("Still").SetText("Gloom at the gates");
    The<Text>("Still").SetColor(Colors::black);
    The<Text>("Timer").SetText("2");
    The("Box").PlaceAtScreen({100, 100});
    runtime.Resize({2400, 1080});
    runtime.Compose();
    // Only the timer's new text costs a layout. Setting an equal text, a colour, a new place or a
    // larger canvas scale must not.
    EXPECT_EQ(TextLayout::count(), before + 1);
}

TEST_F(TextTest, DrawsWhateverAPlayerSends) {
    runtime.Resize({320, 180});
    Show(R"(<Image color="#000000"/><Text name="X" style="Banner" wrap="true" anchor="center" width="600"/>)");
    // Taken while X has no text, so any difference later must come from the text.
    const Bitmap blank = runtime.Capture();
    // Covers malformed bytes with a NUL inside, which is why the length is given, then something
    // like markup, a very long word, and a direction override with empty lines and mixed scripts.
    for (const std::string& text : {std::string("\xFF\xC3 a\0b", 6), std::string("<span size='0'>&"),
                                    std::string(3000, 'W'), std::string("\u202Eab\n\nسلام 12")}) {
        The<Text>("X").SetText(text);
        EXPECT_NE(runtime.Capture().pixels, blank.pixels);
        EXPECT_FALSE(The<Text>("X").lacksGlyphs());
    }
    // A character the fonts do not cover must be reported, which gives the checks in the loop
    // their meaning.
    The<Text>("X").SetText("漢");
    EXPECT_TRUE(The<Text>("X").lacksGlyphs());
}

} // namespace
} // namespace Testing
