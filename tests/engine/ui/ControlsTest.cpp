/*
 * Drives buttons, scroll lists, sliders, pointer areas and drop-downs with simulated input, then
 * checks which events they raise and where they come to rest. A test shows a small canvas,
 * subscribes through the inherited listener and sends taps, drags or single pointer phases at
 * canvas positions. Button events gather in one string of marks, so a single comparison covers
 * both their order and their number.
 */
#include "engine/graphics/DrawList.h"
#include "engine/input/Input.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WidgetTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Phase = PointerEvent::Phase;
using testing::ElementsAre;

class Controls : public WidgetTest {
protected:
    /// Notes the button's presses as "v", its releases as "^" and its clicks as "!".
    Button& Watch(std::string_view name) {
        Button& button = The<Button>(name);
        button.onPointerDown.Subscribe(&listener, [this] { _heard += 'v'; });
        button.onPointerUp.Subscribe(&listener, [this] { _heard += '^'; });
        button.onClick.Subscribe(&listener, [this] { _heard += '!'; });
        return button;
    }
    // Empties the record as it hands it over, so each check covers only what happened since the
    // last one.
    std::string Heard() { return std::exchange(_heard, ""); }

    /// A list of 200 by 200 at the top left, of buttons B0, B1… that are 100 square.
    ScrollList& ShowList(std::string_view axis, int count) {
        std::string items;
        for (int i = 0; i < count; ++i)
            items += fmt::format(R"(<Button name="B{}" size="100" color="#FF0000"/>)", i);
        Show(fmt::format(R"(<ScrollList name="List" axis="{}" anchor="top-left" size="200" gap="0">{}</ScrollList>)",
                         axis, items));
        return The<ScrollList>("List");
    }

private:
    std::string _heard;
};

TEST_F(Controls, AButtonClicksOnlyWhenThePressEndsOnIt) {
    Show(R"(<FadeGroup name="Group"><TextButton name="B" literal="Go"/></FadeGroup>)");
    Button& button = Watch("B");
    const Vec2 on = Box("B").center(), off{5, 5};

    game.TapAt(on);
    EXPECT_EQ(Heard(), "v^!");
    game.Drag(on, off);
    EXPECT_EQ(Heard(), "v^");
    game.Drag(off, on);
    EXPECT_EQ(Heard(), "");

    // Two pointers and a loss of focus must together give one press and one release. The second
    // pointer adds nothing to a button already held, and no click follows once the focus is gone.
    Pointer(Phase::Down, on, 0);
    Pointer(Phase::Down, on, 1);
    Pointer(Phase::Up, on, 1);
    runtime.Post(FocusEvent{false});
    Pointer(Phase::Up, on, 0);
    EXPECT_EQ(Heard(), "v^");

    // Disabling the button in mid-press still lets the press end with "^", but without a click.
    // The taps that follow add nothing, whether the button itself or the group around it is
    // disabled.
    Pointer(Phase::Down, on);
    button.SetInteractable(false);
    Pointer(Phase::Up, on);
    game.TapAt(on);
    button.SetInteractable(true);
    The<FadeGroup>("Group").interactable = false;
    game.TapAt(on);
    EXPECT_EQ(Heard(), "v^");
}

TEST_F(Controls, AHandlerMayDestroyItsButton) {
    // Runs once with the button destroyed on the press and once on the release. In both cases the
    // click that would have come next must not be raised.
    for (const auto event : {&Button::onPointerDown, &Button::onPointerUp}) {
        Show(R"(<TextButton name="B"/>)");
        Button& button = Watch("B");
        (button.*event).Subscribe(&listener, [&] { button.object().Destroy(); });
        game.TapAt(Box("B").center());
        EXPECT_THAT(Heard(), testing::Not(testing::HasSubstr("!")));
    }
}

TEST_F(Controls, InputSeesTheInterfaceAsItWasBeforeAClickChangedIt) {
    Show(R"(<TextButton name="B"/>)");
    Button& button = Watch("B");
    button.onClick.Subscribe(&listener, [&] { button.object().Destroy(); });
    std::vector<std::string> seen;
    // Records the frontmost object under the point at the moment the input event is raised.
    const auto look = [&](Vec2 point) {
        const std::vector<Ref<Object>> hits = Interface::Raycast(point);
        seen.push_back(hits.empty() ? "nothing" : hits.front()->name());
    };
    Input::current().released.Subscribe(&listener, look);
    Input::current().tapped.Subscribe(&listener, look);
    game.TapAt(Box("B").center());
    EXPECT_EQ(Heard(), "v^!");
    // The click has already been heard and its handler destroys the button, yet both listeners
    // must still find B under the point.
    EXPECT_THAT(seen, ElementsAre("B", "B"));
}

TEST_F(Controls, ARaycastGivesAllHitsFromTheFront) {
    Show(R"(<Canvas sortOrder="1"><Image name="Top"/></Canvas>
            <Image name="Back"><Image name="Clear" color="#00000000"/><Text literal="No target"/></Image>
            <Image active="false"/>
            <Widget tapThrough="true"><Image/></Widget>
            <FadeGroup blocksRaycasts="false"><Image/></FadeGroup>
            <FadeGroup alpha="0"><Image name="Faded"/></FadeGroup>
            <Image scale="0"/>
            <Widget clip="true" anchor="top-left" size="10"><Image anchor="center" size="5000"/></Widget>)");
    std::vector<std::string> names;
    for (const Ref<Object>& hit : Interface::Raycast({640, 360}))
        names.push_back(hit->name());
    // The higher sort order comes first, and a child comes before its parent. Images that are
    // transparent or faded to nothing still count as hits. The text, the inactive and zero-scaled
    // images, and those under tapThrough, blocksRaycasts="false" or a clip that ends far from the
    // point do not.
    EXPECT_THAT(names, ElementsAre("Top", "Faded", "Clear", "Back"));
}

TEST_F(Controls, DraggingAListCancelsThePressBeneath) {
    ScrollList& list = ShowList("vertical", 10);
    Watch("B1");
    // A move of two units each way is too short to scroll, so it still counts as a click.
    game.Drag({100, 150}, {102, 148});
    EXPECT_EQ(Heard(), "v^!");
    // This drag pulls the content up by 190 - 30 = 160 units. The press on B1 is released without
    // a click, and B0, which fills the first 100 units, leaves the view.
    game.Drag({100, 190}, {100, 30});
    EXPECT_EQ(Heard(), "v^");
    game.RunFor(1s);
    EXPECT_NEAR(list.position().y, 160, 1);
    EXPECT_TRUE(The("B0").visibleRect().empty());
}

TEST_F(Controls, AFlickGlidesUntilATouchStopsIt) {
    ScrollList& list = ShowList("vertical", 50);
    Pointer(Phase::Down, {100, 190});
    for (const float y : {160, 130, 100, 70})
        Pointer(Phase::Move, {100, y});
    Pointer(Phase::Up, {100, 70});
    game.RunFor(200ms);
    // The finger itself moved only 190 - 70 = 120 units, so a position beyond 200 shows that the
    // list went on gliding.
    EXPECT_GT(list.position().y, 200);

    // The buttons are watched only from here on, so the press that began the flick is not in the
    // record. The tap that stops the glide must not reach any of them.
    for (const Ref<Object>& item : list.object().Children())
        Watch(item->name());
    game.TapAt({100, 100});
    const Vec2 stopped = list.position();
    game.RunFor(1s);
    EXPECT_NEAR(list.position().y, stopped.y, 5);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Controls, ASidewaysListCountsFromTheStartOfTheLine) {
    // Persian runs from right to left, so the list is mirrored, but its position must still grow
    // from the start of the line. Aiming at boxes instead of fixed points keeps the gestures right
    // in both directions.
    for (const char* language : {"en", "fa"}) {
        Translations::SetLanguage(language);
        ScrollList& list = ShowList("horizontal", 10);
        EXPECT_EQ(The("B0").visibleRect().size(), Vec2(100));
        game.Wheel(Box("List").center(), -100);
        game.RunFor(1s);
        EXPECT_TRUE(list.atEnd());
        EXPECT_NEAR(The("B9").visibleRect().size().x, 100, 0.01);

        list.Reveal(The("B3"));
        // Coming back from the end, B3 is revealed with its near edge at the start of the view,
        // after three buttons of 100.
        EXPECT_NEAR(list.position().x, 300, 0.01);
        game.Drag(Box("B4").center(), Box("B3").center());
        // Dragging B4 to where B3 was moves the content by one button, from 300 to 400.
        EXPECT_NEAR(list.position().x, 400, 1);
        list.object().DestroyChildren();
        EXPECT_EQ(list.position(), Vec2(0));
    }
}

TEST_F(Controls, AListDrawsOnlyTheRowsInView) {
    ShowList("vertical", 500).SetPosition({0, 20000});
    // Even at four vertices a button, drawing all 500 would take 2000.
    EXPECT_LT(runtime.Compose().vertices().size(), 100u);
    // Row 200 starts at 200 * 100 = 20000, the position just set, so it lies at the top. Its 100
    // units are centred in a width of 200, which leaves 50 on the left.
    EXPECT_EQ(The("B200").visibleRect(), At(50, 0, 100, 100));
}

TEST_F(Controls, ASliderRaisesOnlyChanges) {
    Show(R"(<Slider name="S" anchor="top-left" width="440" min="-80" max="0" value="0"/>)");
    Slider& slider = The<Slider>("S");
    std::vector<float> values;
    slider.onValueChanged.Subscribe(&listener, [&](float value) {
        values.push_back(value);
        // Setting the same value again from inside the handler must not raise the event once more,
        // or the calls would never end.
        slider.SetValue(value);
    });
    slider.SetValue(0);
    // 5 is clamped to the maximum of 0, which is already the value, so neither of these two calls
    // raises anything.
    slider.SetValue(5);
    game.TapAt({120, 20});
    // -60 is a quarter of the way from -80 to 0. That fits a track inset by 20 at each end: (120 -
    // 20) / 400 = 0.25.
    EXPECT_THAT(values, ElementsAre(-60));
    game.Drag({120, 20}, {900, 500});
    EXPECT_EQ(slider.value(), 0);
}

TEST_F(Controls, APointerAreaReportsClampedFractions) {
    Show(R"(<PointerArea name="A" anchor="top-left" size="200"/>)");
    Vec2 last;
    The<PointerArea>("A").onPoint.Subscribe(&listener, [&](Vec2 point) { last = point; });
    game.Drag({10, 10}, {50, 600});
    // 50 / 200 gives 0.25, while 600 / 200 gives 3 and is clamped to 1.
    EXPECT_EQ(last, Vec2(0.25f, 1));
}

TEST_F(Controls, ADropDownOffersItsOptionsOnTheScreen) {
    // The control sits at the bottom edge, where options opening downwards would be out of reach
    // of a tap.
    Show(R"(<Select name="D" anchor="bottom" options="One;Two;Three"/>)");
    std::vector<int> values;
    The<DropDown>("D").onValueChanged.Subscribe(&listener, [&](int value) { values.push_back(value); });
    game.Tap("D");
    game.Tap("Option", 2);
    EXPECT_EQ(game.Text("D"), "Three");
    game.Tap("D");
    // A tap elsewhere closes the options and leaves the value alone, so only the first choice is
    // reported.
    game.TapAt({5, 5});
    EXPECT_FALSE(game.Shown("Option"));
    EXPECT_THAT(values, ElementsAre(2));
}

} // namespace
} // namespace Testing
