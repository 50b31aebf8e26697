#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Control.h"

namespace Engine {

/// Shows one of its options in the first text inside it, and offers them all in a list when clicked.
class DropDown final : public Control {
public:
    const std::vector<std::string>& options() const { return _options; }
    /// Shown as they stand. Chooses the first, without raising anything.
    void SetOptions(std::vector<std::string> options);

    int value() const { return _value; }
    /// Clamps. Raises `onValueChanged` unless that is its present value.
    void SetValue(int index);
    Event<int> onValueChanged;

    void Describe(Fields& fields) override;

private:
    void OnAttach() override;
    void OnCreate() override { ShowValue(); }
    void OnDisable() override { Destroy(_open); }
    void OnClick() override;
    void ShowValue();

    std::vector<std::string> _options;
    int _value = 0;
    /// A canvas with a button that closes it and a scroll list; and a button with a text.
    Template _menu;
    Template _item;
    Ref<Object> _open;
};

} // namespace Engine
