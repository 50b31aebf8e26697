#pragma once

#include "engine/flow/Ease.h"
#include "game/common/Prelude.h"

namespace Engine {
class Tween;
}

namespace Velmor::Tarrowind {

/// Opens and closes the panel that it is on with a fade, a move and a scaling, each if enabled. The start values are
/// those of the closed panel.
class UI_Animator final : public Component {
public:
    bool usePositionAnimation = false;
    Vec2 startPosition{0};
    Vec2 endPosition{0};
    float positionAnimationTime = 0.5f;
    Ease positionEaseType = Ease::Linear;

    bool useScaleAnimation = false;
    float startScale = 0.5f;
    float endScale = 1;
    float scaleAnimationTime = 0.5f;
    Ease scaleEaseType = Ease::Linear;

    bool useFadeAnimation = false;
    /// Fades all of the panel, and not only its own image.
    bool useCanvasGroup = false;
    float fadeDuration = 0.5f;
    float startFadeValue = 0;
    float endFadeValue = 1;

    /// `action` runs when the first of the animations ends; a closing panel is hidden then too.
    void Open(std::function<void()> action = {});
    void Close(std::function<void()> action = {});
    /// From `Open` until `Close`: a panel that is fading out is no longer open, though it is still shown.
    bool open() const { return _open; }

    void Describe(Fields& fields) override;

private:
    void Play(bool opening, std::function<void()> action);
    Tween& Fade(bool opening);
    void Complete(bool opening);

    std::function<void()> _action;
    bool _open = false;
};

} // namespace Velmor::Tarrowind
