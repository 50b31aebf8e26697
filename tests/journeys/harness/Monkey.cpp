/*
 * Plays at random from a seed, to reach states that no written test visits. Act draws a habit by
 * weight, starts a diary entry for it and performs it; the helpers that choose a point or a text
 * add their choice to that entry. Points come from what is shown at that moment, and controls
 * tapped less often are preferred. The diary and the list of controls then tell what led to a
 * failure and what could still be reached.
 */
#include "journeys/harness/Monkey.h"

#include "engine/graphics/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widget.h"
#include "game/world/building/Building.h"
#include "journeys/harness/Sight.h"

#include <fmt/ranges.h>

namespace Testing {

using namespace Velmor::Tarrowind;
using Phase = PointerEvent::Phase;

namespace {

constexpr size_t diaryLength = 40;

// Chosen to upset different things: a number beyond 64 bits, right-to-left text, combined
// characters, markup, format placeholders, control characters and a line too wide for a box.
const std::string phrases[] = {"Mira",
                               "The Night Watch",
                               "7",
                               "-1",
                               "99999999999999999999",
                               " ",
                               "ann@example.org",
                               "سلام دنیا",
                               "Привет",
                               "e\u0301\u200D\U0001F600",
                               "<b>&amp;</i>",
                               "{0} %s \\ \" ' ;--",
                               "a\tb\nc",
                               std::string(300, 'W')};
constexpr Vec2i screenSizes[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {1680, 720}};

template <class T>
void CollectShown(const Object& parent, std::vector<T*>& found) {
    // An inactive object hides its whole subtree, so its children are skipped too. A match does
    // not end the descent, as it may contain others.
    for (const Object* child : parent.children()) {
        if (!child->active())
            continue;
        if (T* match = child->TryGet<T>())
            found.push_back(match);
        CollectShown(*child, found);
    }
}

template <class T>
std::vector<T*> AllShown() {
    std::vector<T*> found;
    CollectShown(Scenes::root(), found);
    return found;
}

bool TapReaches(Control& control) {
    const auto hits = Interface::Raycast(control.widget().visibleRect().center());
    // The first hit may be a part of the control, such as its label, and still counts. Anything
    // else in front means that a tap would miss it.
    return !hits.empty() && hits.front()->IsWithin(control.object());
}

void Post(InputEvent event) {
    Runtime::current().Post(std::move(event));
}

} // namespace

Monkey::Monkey(Playground& playground, uint64_t seed) : _playground(playground), _game(playground.game), _dice(seed) {}

void Monkey::Act() {
    struct Habit {
        const char* name;
        void (Monkey::*act)();
        double weight;
    };
    const bool typing = static_cast<bool>(Interface::current().focus());
    // Decides between the two habits that concern a pointed building: out of view it is looked
    // for, in view it is tapped, and without one both weigh nothing.
    const Building* pointed = Pointed();
    // Weights are relative. With a field in focus and no pointed building they add up to 302.2, so
    // typing gets about half of the turns; without focus it gets about one in 190.
    const Habit habits[] = {{"tap", &Monkey::TapControl, 40},
                            {"double tap", &Monkey::TapControlTwice, 4},
                            {"two-finger tap", &Monkey::TapTwoControls, 3},
                            {"tap", &Monkey::TapBuilding, 14},
                            {"tap anywhere", &Monkey::TapAnywhere, 16},
                            {"hold", &Monkey::Hold, 1.5},
                            {"drag", &Monkey::Drag, 3},
                            {"drag", &Monkey::DragBuilding, 2},
                            {"look for", &Monkey::LookForPointed, pointed && !InView(*pointed) ? 3. : 0.},
                            {"follow", &Monkey::TapPointed, pointed && InView(*pointed) ? 3. : 0.},
                            {"wheel", &Monkey::Wheel, 2},
                            {"pinch", &Monkey::Pinch, 1},
                            {"type", &Monkey::Type, typing ? 150 : 0.5},
                            {"key", &Monkey::PressKey, typing ? 60. : 1.},
                            {"wait", &Monkey::Wait, 5},
                            {"look away", &Monkey::LookAway, 0.3},
                            {"resize", &Monkey::Resize, 0.1},
                            {"go away", &Monkey::GoAway, 0.3}};
    std::vector<double> weights;
    std::ranges::transform(habits, std::back_inserter(weights), &Habit::weight);
    const Habit& habit = habits[_dice.Weighted(weights)];

    if (_diary.size() == diaryLength)
        _diary.pop_front();
    // The entry must exist before the habit runs, because notes are appended to the last one.
    _diary.emplace_back(habit.name);
    (this->*habit.act)();
    spdlog::debug("Monkey: {}", _diary.back());

    // A slow frame, so that panels get on with arriving; every other action meets them on their way.
    if (_dice.OneIn(2))
        _game.Step(150ms);
    Runtime::current().Compose();
}

std::string Monkey::Diary() const {
    return fmt::to_string(fmt::join(_diary, "\n"));
}

std::string Monkey::Controls() const {
    std::string lines;
    for (Control* control : AllShown<Control>()) {
        // The first state that fits is given, so a control that is both unusable and hidden is
        // listed as unusable.
        const char* state = !control->usable()                        ? "unusable"
                            : control->widget().visibleRect().empty() ? "hidden"
                            : TapReaches(*control)                    ? "reachable"
                                                                      : "covered";
        lines += fmt::format("{} ({})\n", control->object().path(), state);
    }
    return lines;
}

void Monkey::TapControl() {
    _game.TapAt(OnControl());
}

void Monkey::TapControlTwice() {
    const Vec2 point = OnControl();
    for (int tap = 0; tap < 2; ++tap) {
        Post(PointerEvent{Phase::Down, point});
        Post(PointerEvent{Phase::Up, point});
        // Half the time both taps land in one frame, otherwise in two, since the game may handle
        // these cases differently.
        if (tap == 1 || _dice.OneIn(2))
            _game.Step();
    }
}

void Monkey::TapTwoControls() {
    const Vec2 points[] = {OnControl(), OnControl()};
    // Both fingers go down in one frame and come up in the next, so two controls are held at once.
    for (const Phase phase : {Phase::Down, Phase::Up}) {
        for (const int finger : {0, 1})
            Post(PointerEvent{phase, points[finger], finger});
        _game.Step();
    }
}

void Monkey::TapBuilding() {
    _game.TapAt(OnBuilding());
}

void Monkey::TapAnywhere() {
    _game.TapAt(Anywhere());
}

void Monkey::Hold() {
    const Vec2 point = _dice.OneIn(2) ? OnControl() : Anywhere();
    Post(PointerEvent{Phase::Down, point});
    // From 50 ms to 1.5 seconds, in steps of 50 ms.
    _game.RunFor(_dice.Below(30) * 50ms + 50ms);
    Post(PointerEvent{_dice.OneIn(4) ? Phase::Cancel : Phase::Up, point});
    _game.Step();
}

void Monkey::Drag() {
    const Vec2 from = _dice.OneIn(3) ? OnControl() : Anywhere();
    _game.Drag(from, Anywhere());
}

void Monkey::DragBuilding() {
    const Vec2 from = OnBuilding();
    _game.TapAt(from);
    // Covers three tenths of the way to a random point, so the building is moved a moderate
    // distance from where it was tapped.
    _game.Drag(from, glm::mix(from, Anywhere(), 0.3f));
}

// As a player taps who follows the arrow: on it, at its tip or a little below.
void Monkey::TapPointed() {
    if (const Building* building = Pointed()) {
        Note(std::string(Data::NameOf(building->id)));
        _game.TapAt(OnArrow({_dice.Between(0.25f, 0.75f), _dice.Between(0.2f, 1.4f)}));
    }
}

void Monkey::LookForPointed() {
    const Building* building = Pointed();
    if (!building || InView(*building))
        return;
    Note(std::string(Data::NameOf(building->id)));
    const Vec2 middle = Vec2(Display::size()) / 2.f;
    // Limits the drag to 288 pixels on a screen of 1280 by 720. A building 600 pixels to the right
    // is pulled in by that much, and a later turn can go on from there.
    const float reach = 0.4f * static_cast<float>(std::min(Display::size().x, Display::size().y));
    Vec2 towards = OnScreen(*building) - middle;
    if (const float distance = glm::length(towards); distance > reach)
        towards *= reach / distance;
    _game.Drag(middle + towards, middle);
}

void Monkey::Wheel() {
    const Vec2 point = Anywhere();
    _game.Wheel(point, _dice.Between(-8, 6));
}

void Monkey::Pinch() {
    const Vec2 distances{_dice.Between(0, 500), _dice.Between(0, 500)};
    _game.Pinch(Anywhere(), distances.x, distances.y);
}

void Monkey::Type() {
    // Typing goes in at the caret, and a field soon fills to its limit. Like a player whose text was refused, it
    // now and then starts again over all of it.
    if (_dice.OneIn(4)) {
        Note("over all:");
        Post(KeyEvent{Key::A, false, true});
    }
    const std::string& phrase = _dice.Pick(phrases);
    Note(phrase);
    Post(TextEvent{phrase, _dice.OneIn(10)});
    _game.Step();
}

void Monkey::PressKey() {
    // The upper bound is exclusive, so one is added to include the last key. From A onwards
    // control is held, which makes the letters shortcuts and not text.
    const int key = _dice.Below(static_cast<int>(Key::X) + 1);
    Note(std::to_string(key));
    const bool control = key >= static_cast<int>(Key::A);
    _game.Press(static_cast<Key>(key), control, _dice.OneIn(3));
}

void Monkey::Wait() {
    // Mostly 0.9 seconds, and one time in ten a full 9 seconds.
    for (int frames = _dice.OneIn(10) ? 60 : 6; frames > 0; --frames)
        _game.Step(150ms);
}

void Monkey::LookAway() {
    // Focus is lost and then regained, with a single frame of up to five seconds after each
    // change.
    for (const bool focused : {false, true}) {
        Post(FocusEvent{focused});
        _game.Step(_dice.Below(5000) * 1ms);
    }
}

void Monkey::Resize() {
    _game.Resize(_dice.Pick(screenSizes));
    _game.Step();
}

void Monkey::GoAway() {
    // Powers of two from 1 to 1024 minutes, which makes brief absences as likely as ones of many
    // hours.
    const std::chrono::minutes span(1 << _dice.Below(11));
    Note(fmt::format("{} min", span.count()));
    _playground.server.SkipTime(span);
    _game.Step();
}

Vec2 Monkey::Anywhere() {
    const Vec2 point = glm::floor(Vec2{_dice.Between(0, 1), _dice.Between(0, 1)} * Vec2(Display::size()));
    Note(fmt::format("{},{}", point.x, point.y));
    return point;
}

Vec2 Monkey::OnControl() {
    std::vector<Control*> controls = AllShown<Control>();
    std::erase_if(controls, [](Control* it) { return !it->usable() || it->widget().visibleRect().empty(); });
    std::vector<double> weights;
    for (const Control* control : controls) {
        const auto known = _taps.find(control->object().path());
        // An untried control weighs about 3.2, one tapped once 0.7 and one tapped eight times
        // 0.33. Counts go by path, so a panel that is built anew keeps its history.
        weights.push_back(1 / std::sqrt(known != _taps.end() ? known->second + 1 : 0.1));
    }

    for (size_t left = controls.size(); left > 0; --left) {
        const int index = _dice.Weighted(weights);
        // A control that proves to be covered is not drawn again. When none can be reached, the
        // tap goes to a random point.
        weights[index] = 0;
        if (Control& control = *controls[index]; TapReaches(control)) {
            ++_taps[control.object().path()];
            Note(control.object().path());
            return control.widget().visibleRect().center();
        }
    }
    return Anywhere();
}

Vec2 Monkey::OnBuilding() {
    std::vector<Building*> buildings = AllShown<Building>();
    std::erase_if(buildings, [](const Building* it) { return !InView(*it); });
    if (buildings.empty())
        return Anywhere();

    // Each kind is as likely as any other, however many walls there are.
    std::map<Data::BuildingID, int> counts;
    for (const Building* building : buildings)
        ++counts[building->id];
    std::vector<double> weights;
    for (const Building* building : buildings)
        weights.push_back(1.0 / counts[building->id]);

    const Building* building = buildings[_dice.Weighted(weights)];
    Note(std::string(Data::NameOf(building->id)));
    return OnScreen(*building);
}

void Monkey::Note(std::string entry) {
    // Needs an entry to append to, so it may be called only from within a habit that Act has
    // started.
    _diary.back() += ' ' + entry;
}

} // namespace Testing
