/*
 * Waits for the initial delay and then lowers the image's alpha frame by frame until nothing is
 * left. The updates run during the wait as well, but do nothing until the routine sets the flag.
 */
#include "engine/scene/Fields.h"
#include "game/story/intro/Fading.h"

namespace Velmor::Tarrowind {
namespace {

/// A fire that dies down after a delay.
class FireScript final : public Component {
    void Describe(Fields& fields) override {
        fields.Add(FIELDS(_fireImage, _transitionSpeed, _initialDelay, _alphaOne));
    }

    void OnEnable() override { Run(Delay()); }

    Routine Delay() {
        co_await Seconds(_initialDelay);
        _firstTransition = true;
    }

    void Update() override {
        if (_firstTransition && Fading::Fall(_alphaOne, _transitionSpeed))
            Fading::SetWhite(*_fireImage, _alphaOne);
    }

    Ref<Image> _fireImage;
    float _transitionSpeed = 0;
    float _initialDelay = 0;
    // Both the starting alpha from the scene and the running value. At 0 there is nothing to fade,
    // and the image is never written.
    float _alphaOne = 0;

    bool _firstTransition = false;
};

REGISTER_COMPONENT(FireScript);

} // namespace
} // namespace Velmor::Tarrowind
