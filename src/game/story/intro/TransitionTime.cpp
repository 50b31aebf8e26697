/*
 * Drives the alpha of a black image up, keeps it there for a hold and brings it down again. Update
 * does this frame by frame: _fadeOut tells which way the alpha goes, and _transitionCompleted
 * makes it rest, first during the hold and then until the next OnEnable.
 */
#include "engine/scene/Fields.h"
#include "game/story/intro/Fading.h"

namespace Velmor::Tarrowind {
namespace {

/// A dip to black between two shots: it darkens, holds and clears.
class TransitionTime final : public Component {
    void Describe(Fields& fields) override {
        fields.Add(FIELDS(_blackImage, _alpha, _transitionSpeed, _firstTransition));
    }

    void OnEnable() override {
        if (!_firstTransition)
            _alpha = 0;
        _fadeOut = _transitionCompleted = false;
    }

    void Update() override {
        if (_transitionCompleted)
            return;
        if (_fadeOut) {
            _transitionCompleted = !Fading::Fall(_alpha, _transitionSpeed);
        } else if (!Fading::Rise(_alpha, _transitionSpeed)) {
            // Both flags go up together: the direction turns now, but the fall waits until the
            // routine clears _transitionCompleted.
            _fadeOut = _transitionCompleted = true;
            Run(DelayReactivateTransition());
        }
        Fading::SetBlack(*_blackImage, _alpha);
    }

    Routine DelayReactivateTransition() {
        co_await Seconds(Fading::hold);
        _transitionCompleted = false;
    }

    Ref<Image> _blackImage;
    float _alpha = 0;
    float _transitionSpeed = Fading::usualSpeed;
    /// Starts from the scene's alpha, and not from clear.
    bool _firstTransition = false;

    bool _fadeOut = false;
    bool _transitionCompleted = false;
};

REGISTER_COMPONENT(TransitionTime);

} // namespace
} // namespace Velmor::Tarrowind
