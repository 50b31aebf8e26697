#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The collect button over a producer. It keeps its size at every zoom.
class UI_Button final : public Component {
public:
    Ref<Button> button;

    void PlaceAt(Vec2 world) { _anchor = world; }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void LateUpdate() override;

    Vec2 _anchor{0};
};

} // namespace Velmor::Tarrowind
