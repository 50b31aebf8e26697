/*
 * Enabling notes the overlay's alpha and starts the delay; when that is over, each frame lowers
 * both alphas until the overlay is clear.
 */
#include "engine/scene/Fields.h"
#include "game/story/intro/Fading.h"

namespace Velmor::Tarrowind {
namespace {

/// The opening: after a delay the black overlay and the logo clear away, each at its own speed.
class InitialTransition final : public Component {
    void Describe(Fields& fields) override {
        fields.Add(
            FIELDS(_blackImage, _logoAlpha, _transitionSpeed, _logoTransitionSpeed, _logoDelayTransition, _logo));
    }

    void OnEnable() override {
        // The fade begins at the alpha that the overlay has in the scene, so its first step makes
        // no jump.
        _alpha = _blackImage->alpha();
        // True also means that the fade has not begun: it holds the updates back until the delay
        // has passed.
        _transitionCompleted = true;
        Run(DelayLogo());
    }

    Routine DelayLogo() {
        co_await Seconds(_logoDelayTransition);
        _transitionCompleted = false;
    }

    void Update() override {
        if (_transitionCompleted)
            return;
        _alpha -= _transitionSpeed * Time::delta();
        _logoAlpha -= _logoTransitionSpeed * Time::delta();
        Fading::SetBlack(*_blackImage, _alpha);
        Fading::SetWhite(*_logo, _logoAlpha);
        // The overlay alone decides the end, and the logo stops with it. An overlay at 1 and a
        // speed of 0.5 takes two seconds, so a logo that starts at 1 needs at least that speed to
        // vanish.
        _transitionCompleted = _alpha <= 0;
    }

    Ref<Image> _blackImage;
    float _logoAlpha = 0;
    float _transitionSpeed = Fading::usualSpeed;
    float _logoTransitionSpeed = 0;
    float _logoDelayTransition = 0;
    Ref<Image> _logo;

    float _alpha = 0;
    bool _transitionCompleted = true;
};

REGISTER_COMPONENT(InitialTransition);

} // namespace
} // namespace Velmor::Tarrowind
