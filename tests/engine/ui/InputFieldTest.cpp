/*
 * Types, selects, pastes and moves the focus in two input fields, and checks the text they end up
 * with. The fixture shows both fields and taps A before each test, so keys go to A until a test
 * moves the focus. A has a limit of 12, which several tests run into.
 */
#include "engine/graphics/Display.h"
#include "engine/ui/WidgetTest.h"

namespace Testing {
namespace {

using namespace Engine;

class InputFieldTest : public WidgetTest {
protected:
    InputFieldTest() {
        Show(R"(<Column anchor="center"><InputField name="A" limit="12"/><InputField name="B"/></Column>)");
        game.Tap("A");
    }
    std::string text() { return game.Text("A"); }
};

TEST_F(InputFieldTest, EditsWholeCharactersAtTheCaret) {
    game.Type("aж😀z");
    game.Press(Key::Left);
    // The emoji before the caret goes as a whole, though it takes two UTF-16 units.
    game.Press(Key::Backspace);
    EXPECT_EQ(text(), "aжz");
    game.Press(Key::Home);
    // At the start there is nothing to delete. Right then passes the "a", Delete removes the "ж",
    // and the dash takes its place.
    game.Press(Key::Backspace);
    game.Press(Key::Right);
    game.Press(Key::Delete);
    game.Type("-");
    EXPECT_EQ(text(), "a-z");

    game.Fill("A", "سلام");
    // In Persian, Right moves back from the end past the last letter, so Backspace removes the
    // third.
    game.Press(Key::Right);
    game.Press(Key::Backspace);
    EXPECT_EQ(text(), "سلم");
}

TEST_F(InputFieldTest, SelectsCutsAndPastesOneLineWithinItsLimit) {
    game.Type("gloom");
    game.Drag(Box("A").center(), Box("A").min);
    game.Press(Key::X, true);
    EXPECT_EQ(text(), "");
    game.Press(Key::V, true);
    EXPECT_EQ(text(), "gloom");

    Display::SetClipboard("\r\nwoods😀!");
    game.Press(Key::V, true);
    // The line break becomes one space, giving 5 + 6 = 11 units. The emoji needs two more and
    // would pass 12, so the paste ends there, without the "!".
    EXPECT_EQ(text(), "gloom woods");
}

TEST_F(InputFieldTest, KeepsATextSetByTheCodeWholeAndTypesOnlyWithinItsLimit) {
    const std::string stored = "Fourteen chars";
    The<InputField>("A").SetText(stored);
    EXPECT_EQ(text(), stored);
    game.Press(Key::End);
    game.Type("!");
    EXPECT_EQ(text(), stored);

    // Three deletions leave 14 - 3 = 11 characters, so there is room for the "!" but not for the
    // "?".
    for (int i = 0; i < 3; ++i)
        game.Press(Key::Backspace);
    game.Type("!?");
    EXPECT_EQ(text(), "Fourteen ch!");
    game.Fill("A", stored);
    EXPECT_EQ(text(), "Fourteen cha");
}

TEST_F(InputFieldTest, TakesOnlyWhatAnInputMethodFinishes) {
    game.Type("a");
    // The text is still being composed, so neither it nor the Backspace may change the field.
    runtime.Post(TextEvent{"ni", true});
    game.Press(Key::Backspace);
    runtime.Compose();
    EXPECT_EQ(text(), "a");
    game.Type("ñ");
    EXPECT_EQ(text(), "añ");
}

TEST_F(InputFieldTest, KeysGoOnlyToTheFocusedField) {
    int submitted = 0;
    The<InputField>("B").onSubmit.Subscribe(&listener, [&] { ++submitted; });
    game.Press(Key::Tab);
    game.Type("b");
    game.Press(Key::Enter);
    // Hiding the field takes its focus away, and showing it again does not give it back.
    The("B").object().SetActive(false);
    game.Type("hidden");
    The("B").object().SetActive(true);
    game.Type("unfocused");
    game.Tap("A");
    game.TapAt({5, 5});
    game.Type("nowhere");
    EXPECT_EQ(text(), "");
    EXPECT_EQ(game.Text("B"), "b");
    EXPECT_EQ(submitted, 1);
}

} // namespace
} // namespace Testing
