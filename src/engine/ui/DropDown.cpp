/*
 * Shows the chosen option and, on a click, opens a menu made from two templates. `OnClick` adds
 * one button for each option and places the sheet next to the control. A pick closes the menu and
 * goes through `SetValue`, which updates the caption and raises the event.
 */
#include "engine/ui/DropDown.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"

namespace Engine {

REGISTER_COMPONENT(DropDown);

void DropDown::OnAttach() {
    Control::OnAttach();
    object().Ensure<Image>();
}

void DropDown::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add(FIELDS(_options, _value, _menu, _item));
}

void DropDown::SetOptions(std::vector<std::string> options) {
    // An open menu would still offer the former options.
    Destroy(_open);
    _options = std::move(options);
    _value = 0;
    ShowValue();
}

void DropDown::SetValue(int index) {
    // With no options the upper bound is -1, and taking the maximum last turns it into 0. With
    // three options, 7 becomes 2.
    index = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    if (std::exchange(_value, index) == index)
        return;
    ShowValue();
    onValueChanged.Raise(index);
}

void DropDown::ShowValue() {
    // Without options the value 0 is out of range, so the caption is emptied.
    if (const Ref<Text> caption = object().GetInChildren<Text>())
        caption->SetText(static_cast<size_t>(_value) < _options.size() ? _options[_value] : "");
}

void DropDown::OnClick() {
    Destroy(_open);
    _open = _menu.Instantiate(&object());
    // Looked up before the items exist, so none of them can be taken for the closing button.
    _open->GetInChildren<Button>()->onClick.Subscribe(this, [this] { Destroy(_open); });

    const Ref<ScrollList> list = _open->GetInChildren<ScrollList>();
    Ref<Button> chosen;
    for (int i = 0; i < static_cast<int>(_options.size()); ++i) {
        const Ref<Button> item = _item.Instantiate<Button>(&list->object());
        item->label()->SetText(_options[i]);
        item->SetSelected(i == _value);
        item->onClick.Subscribe(this, [this, i] {
            Destroy(_open);
            SetValue(i);
        });
        if (i == _value)
            chosen = item;
    }

    Widget& sheet = *list->widget().parent();
    const Rect own = widget().screenRect();
    const Rect screen = _open->Get<Canvas>()->area();
    sheet.SetWidth(widget().size().x);
    const float height = sheet.screenRect().size().y;
    // Below the control if it fits, or else above, but not beyond the screen's top. On a screen
    // 1080 high, a control from 900 to 950 with a sheet of 200 would end at 1150, so the sheet
    // starts at 700.
    const float top = own.max.y + height <= screen.max.y ? own.max.y : std::max(own.min.y - height, screen.min.y);
    sheet.PlaceAtScreen({own.center().x, top + height / 2});
    // Nothing is chosen when there are no options.
    if (chosen)
        list->Reveal(chosen->widget());
}

} // namespace Engine
