#pragma once

#include "game/screens/home/UI_BuildingOptions.h"

namespace Velmor::Tarrowind {

/// One panel of the option strip.
class OptionButton final : public Component {
public:
    BuildingOption option{};
    Ref<Object> button;

    void Show(bool shown) { object().SetActive(shown); }
    /// Red if it cannot be paid.
    void SetPrice(int price, bool affordable = true);
    /// Slides and fades it in or out.
    void Play(bool entering, float delay);

    void Describe(Fields& fields) override;

private:
    Ref<Text> _cost;
};

} // namespace Velmor::Tarrowind
