#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// Sells a shield for gems, and then counts down until it can be bought again.
class UI_ShieldPack final : public Component {
public:
    int pack() const { return _pack; }
    void SetStatus(bool enabled);

    void Describe(Fields& fields) override;

private:
    void Update() override;

    void Clicked();

    int _pack = 1;
    Ref<Button> _button;
    Ref<Text> _cooldownText;
    Ref<Text> _priceText;
};

} // namespace Velmor::Tarrowind
