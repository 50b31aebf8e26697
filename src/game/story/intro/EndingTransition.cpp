/*
 * Raises the alpha of a black image a little each frame until it reaches 1, and starts over from 0
 * when enabled again.
 */
#include "engine/scene/Fields.h"
#include "game/story/intro/Fading.h"

namespace Velmor::Tarrowind {
namespace {

/// The closing fade to black.
class EndingTransition final : public Component {
    void Describe(Fields& fields) override { fields.Add(FIELDS(_blackImage, _transitionSpeed)); }

    void OnEnable() override { _alpha = 0; }

    void Update() override {
        // Once the fade is over the image is no longer written and keeps its last colour.
        if (Fading::Rise(_alpha, _transitionSpeed))
            Fading::SetBlack(*_blackImage, _alpha);
    }

    Ref<Image> _blackImage;
    float _transitionSpeed = Fading::usualSpeed;

    float _alpha = 0;
};

REGISTER_COMPONENT(EndingTransition);

} // namespace
} // namespace Velmor::Tarrowind
