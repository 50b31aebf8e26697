#include "engine/scene/Fields.h"
#include "game/story/intro/Fading.h"

namespace Velmor::Tarrowind {
namespace {

/// Cross-fades one set of plants and its sky into another after a delay, once.
class PlantsTransition final : public Component {
    void Describe(Fields& fields) override {
        fields.Add(
            FIELDS(_plantsToDisapear, _plantsToAppear, _transitionSpeed, _transitionDelay, _cleanSky, _dustySky));
    }

    void OnEnable() override {
        _alphaZero = 0;
        _alphaOne = 1;
        After(_transitionDelay, [this] { _firstTransition = true; });
    }

    void Update() override {
        if (!_firstTransition)
            return;
        _fadeOut = _fadeOut || !Fading::Fall(_alphaOne, _transitionSpeed);
        if (!_fadeOut)
            Show(_plantsToDisapear, *_cleanSky, _alphaOne);
        _fadedIn = _fadedIn || !Fading::Rise(_alphaZero, _transitionSpeed);
        if (!_fadedIn)
            Show(_plantsToAppear, *_dustySky, _alphaZero);
    }

    /// A sky only changes along with its plants.
    static void Show(const std::vector<Ref<Image>>& plants, Image& sky, float alpha) {
        Fading::SetWhite(plants, alpha);
        if (!plants.empty())
            Fading::SetWhite(sky, alpha);
    }

    std::vector<Ref<Image>> _plantsToDisapear;
    std::vector<Ref<Image>> _plantsToAppear;
    float _transitionSpeed = Fading::usualSpeed;
    float _transitionDelay = 0;
    /// The sky that goes, and the one that comes.
    Ref<Image> _cleanSky;
    Ref<Image> _dustySky;

    float _alphaZero = 0;
    float _alphaOne = 1;
    bool _firstTransition = false;
    bool _fadeOut = false;
    bool _fadedIn = false;
};

REGISTER_COMPONENT(PlantsTransition);

} // namespace
} // namespace Velmor::Tarrowind
