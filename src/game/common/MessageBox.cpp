/*
 * Shows one modal dialog out of several prepared layouts. The static calls work on the component
 * in `current`, which `OnCreate` sets, so `Open` needs that to have run. `Open` keeps the callback
 * and the layout's number; a press hands its layout and button numbers to that callback, which
 * decides whether to call `Close`. `Notice`, `Ask` and `OpenFinal` go through `Open` with
 * callbacks of their own, and `_final` makes both `Open` and `Close` refuse.
 */
#include "game/common/MessageBox.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/Language.h"
#include "game/common/MessageLayout.h"
#include "game/common/Tutorial.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(MessageBox);

namespace {

Ref<MessageBox> current;

// Takes an unchecked index: in a list of three, 2 gives the last entry, while 3 and -1 give null.
template <class T>
Ref<T> At(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

} // namespace

Ref<MessageBox> MessageBox::instance() {
    return current;
}

int MessageBox::activeLayout() {
    return current ? current->_layout : closed;
}

bool MessageBox::isFinal() {
    return current && current->_final;
}

void MessageBox::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _backgroundImage, _backgroundButton, _layouts, _mumbleSource, _boyMumble, _girlMumble,
                      _tapAway));
}

void MessageBox::OnCreate() {
    current = this;
    _elements->SetActive(false);
}

void MessageBox::Start() {
    // Both numbers are captured by value, so each handler keeps its own pair: the second button of
    // `question` reports (3, 1).
    for (int layout = 0; layout < std::ssize(_layouts); ++layout)
        for (int button = 0; button < std::ssize(_layouts[layout]->buttons); ++button)
            _layouts[layout]->buttons[button]->onClick.Subscribe(this, [=, this] { ButtonClicked(layout, button); });
    _backgroundButton->onClick.Subscribe(this, &MessageBox::BackgroundClicked);
}

void MessageBox::Open(int index, float backgroundAlpha, bool cabBeClosedByBackgroundClick,
                      MessageButtonCallback callback, const std::vector<std::string>& texts,
                      const std::vector<std::string>& buttons, const std::vector<const Sprite*>& images,
                      const std::vector<std::string>& inputs) {
    MessageBox& box = *current;
    const auto layout = At(box._layouts, index);
    // Refused before anything is changed, so a box that is already open keeps its callback and its
    // texts.
    if (!layout || box._final)
        return;

    box._layout = index;
    box._buttonCallback = std::move(callback);
    box._cabBeClosedByBackgroundClick = cabBeClosedByBackgroundClick && index != speaker;
    box._backgroundImage->SetAlpha(Saturate(backgroundAlpha));
    if (index == speaker && !images.empty())
        box._mumbleSource->clip = images.front() == tutorial().Hero ? box._girlMumble : box._boyMumble;

    layout->Fill(texts, buttons, images, inputs);
    for (const auto& other : box._layouts)
        SetActive(other, other == layout);
    box.object().BringToFront();
    box._elements->SetActive(true);
}

void MessageBox::Close() {
    if (!isActive() || isFinal())
        return;
    // Closed before the call, in which the callback may close it again or open the next box.
    const MessageButtonCallback callback = std::exchange(current->_buttonCallback, {});
    current->_layout = closed;
    current->_elements->SetActive(false);
    if (callback._function && !callback.orphaned())
        callback._function(closed, closed);
}

void MessageBox::HidePanel() {
    if (!isFinal())
        current->_elements->SetActive(false);
}

std::string MessageBox::GetInputValue(int layoutIndex, int inputIndex) {
    const auto layout = At(current->_layouts, layoutIndex);
    const auto input = layout ? At(layout->inputs, inputIndex) : nullptr;
    return input ? input->text() : "";
}

void MessageBox::Notice(const std::string& message, const std::string& button) {
    const auto closeOnPress = [](int layoutIndex, int) {
        if (layoutIndex == notice)
            Close();
    };
    Open(notice, usualDim, true, closeOnPress, {message}, {button.empty() ? text("OK", "باشه") : button});
}

void MessageBox::Ask(const Tracked* owner, const std::string& message, std::function<void()> onYes,
                     std::vector<std::string> buttons) {
    if (buttons.empty())
        buttons = {text("Yes", "بله"), text("No", "خیر")};
    const auto answered = [onYes = std::move(onYes)](int layoutIndex, int buttonIndex) {
        // `Close` calls this lambda again with (-1, -1), which ends here. A press on "Yes" thus
        // runs (3, 0), `Close`, (-1, -1) and then `onYes`; closing by the background brings only
        // the (-1, -1).
        if (layoutIndex != question)
            return;
        // Closed before `onYes`, which may open a box of its own that a later `Close` would shut.
        Close();
        if (buttonIndex == 0)
            onYes();
    };
    Open(question, usualDim, true, {owner, answered}, {message}, buttons);
}

void MessageBox::OpenFinal(int index, float backgroundAlpha, const std::string& message, const std::string& button,
                           std::function<void()> onPress) {
    // `Open` refuses while the flag is set, so it is dropped for the one layout that may replace a
    // final box, and set only after `Open`. The owner given is the box itself, so the callback is
    // good for as long as the box lives.
    if (index == disconnection)
        current->_final = false;
    Open(index, backgroundAlpha, false, {current.get(), [onPress = std::move(onPress)](int, int) { onPress(); }},
         {message}, {button});
    current->_final = true;
}

void MessageBox::ButtonClicked(int layoutIndex, int buttonIndex) {
    // A copy, since the callback may replace or clear itself.
    const MessageButtonCallback callback = _buttonCallback;
    if (!callback._function)
        return;
    _mumbleSource->PlayOneShot(_tapAway);
    // With its owner gone the callback cannot close the box, so the box closes itself.
    if (callback.orphaned())
        Close();
    else
        callback._function(layoutIndex, buttonIndex);
}

void MessageBox::BackgroundClicked() {
    if (_cabBeClosedByBackgroundClick)
        Close();
}

} // namespace Velmor::Tarrowind
