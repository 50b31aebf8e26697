/*
 * Fades one group of plants and its sky out while another group and its sky fade in. OnEnable sets
 * the starting alphas and starts the delay; once that has run out, each Update moves both fades
 * one step and paints them. Two flags remember which fades have ended, and _transitionCompleted
 * halts Update altogether.
 */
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

    // Only the alphas start over. The flags keep their values, so a finished cross-fade does not
    // play again when the object is enabled anew.
    void OnEnable() override {
        _alphaZero = 0;
        _alphaOne = 1;
        Run(DelayTransition());
    }

    Routine DelayTransition() {
        co_await Seconds(_transitionDelay);
        _firstTransition = true;
    }

    void Update() override {
        if (!_firstTransition || _transitionCompleted)
            return;
        if (!_fadeOut)
            FadeOut();
        if (!_fadedIn)
            FadeIn();
    }

    void FadeOut() {
        // Fall and Rise return true while the alpha is still on its way, so what follows the
        // return runs as a fade ends.
        if (Fading::Fall(_alphaOne, _transitionSpeed))
            return Show(_plantsToDisapear, *_cleanSky, _alphaOne);
        _fadeOut = _transitionCompleted = true;
        Run(DelayReactivateTransition());
    }

    void FadeIn() {
        if (Fading::Rise(_alphaZero, _transitionSpeed))
            return Show(_plantsToAppear, *_dustySky, _alphaZero);
        _fadedIn = _transitionCompleted = true;
    }

    // Lifts the halt after the hold, so that a fade-in that has not ended yet can go on.
    Routine DelayReactivateTransition() {
        co_await Seconds(Fading::hold);
        _transitionCompleted = false;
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
    bool _transitionCompleted = false;
};

REGISTER_COMPONENT(PlantsTransition);

} // namespace
} // namespace Velmor::Tarrowind
