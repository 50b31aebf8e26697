#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// Shrinks the button that it is on while that is held.
class ButtonAnimation final : public Component {
public:
    float pressedScaleFactor = 0.9f;
    float animationDuration = 0.2f;

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnDisable() override;

    void ScaleBy(float factor);

    std::optional<Vec2> _originalScale;
};

} // namespace Velmor::Tarrowind
