#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/Element.h"

namespace Engine {

/// Fades or disables a widget with all inside it. A transparent group is still hit.
class FadeGroup final : public Element, public Fadeable {
public:
    float alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = Saturate(alpha); }

    /// Whether the controls inside it answer.
    bool interactable = true;
    bool blocksRaycasts = true;

    void Describe(Fields& fields) override;

private:
    void Prepare(DrawState& state) override { state.alpha *= Saturate(_alpha); }
    bool admitsRaycasts() const override { return blocksRaycasts; }

    float _alpha = 1;
};

} // namespace Engine
