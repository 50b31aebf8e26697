/*
 * Finds widgets in the running scene and works them the way a hand would. A tap by name waits for
 * the name to appear, looks the object up and passes it on to the tap by object, which steps the
 * engine until nothing stands in the way and then taps by screen position. Filling a field builds
 * on that tap and on key presses. The reading functions step no frames and look at texts that are
 * running.
 */
#include "driver/Driver.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Testing {

using namespace Engine;

namespace {

constexpr Driver::Span patience = 2s;

/// Why a tap cannot reach the widget now; empty when it can.
std::string Obstacle(Object& target) {
    const Ref<Widget> widget = target.Get<Widget>();
    if (!widget)
        return "is no widget";
    // Scrolling comes first, because the visible rectangle read below depends on where the list
    // stands.
    if (const auto list = target.parent()->GetInParents<ScrollList>(); list && list->interactable)
        list->Reveal(*widget);
    const Rect visible = widget->visibleRect();
    if (visible.empty())
        return "is hidden or off the screen";
    const auto hits = Interface::Raycast(visible.center());
    if (hits.empty())
        return "takes no taps";
    // Either way round counts: the front hit may be a label inside the target, or the target may
    // be an icon inside the button that takes the tap.
    const bool reached = hits.front()->IsWithin(target) || target.IsWithin(*hits.front());
    return reached ? "" : "is covered by " + hits.front()->path();
}

} // namespace

void Driver::Tap(std::string_view path, int index) {
    WaitFor(path, patience);
    Tap(Find(path, index));
}

void Driver::Tap(const Ref<Object>& widget) {
    // A widget on its way in is let come to rest; one that pulses for ever is tapped as it is.
    Rect before;
    // At most 2 s / 50 ms = 40 frames. The widget has come to rest once its centre moves less than
    // one pixel between two rounds without an obstacle.
    for (Span waited = 0ns; waited < patience; waited += waitingFrameLength) {
        if (Obstacle(*widget).empty()) {
            const Rect now = widget->Get<Widget>()->visibleRect();
            if (glm::distance(now.center(), std::exchange(before, now).center()) < 1)
                break;
        }
        Step(waitingFrameLength);
    }
    // Asked afresh, since the loop also ends when patience runs out.
    if (const std::string obstacle = Obstacle(*widget); !obstacle.empty())
        throw std::runtime_error(fmt::format("{} {}", widget->path(), obstacle));
    TapAt(widget->Get<Widget>()->visibleRect().center());
}

void Driver::Fill(std::string_view path, std::string text) {
    Tap(path);
    // Control+A selects the old text, so that one Backspace clears it.
    Press(Key::A, true);
    Press(Key::Backspace);
    Type(std::move(text));
}

std::string Driver::Text(std::string_view path, int index) const {
    const Ref<Object> object = Find(path, index);
    if (const auto field = object->Get<InputField>())
        return field->text();
    for (const auto& text : object->GetAllInChildren<Engine::Text>())
        if (text->running())
            return text->text();
    throw std::runtime_error(object->path() + " shows no text");
}

std::vector<std::string> Driver::BrokenTexts() const {
    std::vector<std::string> broken;
    for (const auto& text : Scenes::root().GetAllInChildren<Engine::Text>())
        if (text->running() && !text->widget().visibleRect().empty() && (text->overflows() || text->lacksGlyphs()))
            broken.push_back(text->object().path() + ": " + text->text());
    return broken;
}

} // namespace Testing
