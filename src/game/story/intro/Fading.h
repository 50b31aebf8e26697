#pragma once

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/common/Prelude.h"

/// The step that all fades of the intro share. Alphas are not clamped, so the last step may pass its bound; it is the
/// frame after it that finds the fade over.
namespace Velmor::Tarrowind::Fading {

/// Alpha a second.
inline constexpr float usualSpeed = 0.5f;
/// Seconds between the two halves of a transition.
inline constexpr float hold = 1;

/// False, without a step, once the alpha has reached 1.
inline bool Rise(float& alpha, float speed) {
    if (alpha >= 1)
        return false;
    alpha += speed * Time::delta();
    return true;
}

/// False, without a step, once the alpha has reached 0.
inline bool Fall(float& alpha, float speed) {
    if (alpha <= 0)
        return false;
    alpha -= speed * Time::delta();
    return true;
}

inline void SetBlack(Image& image, float alpha) {
    image.SetColor(Colors::black.WithAlpha(alpha));
}

inline void SetWhite(Image& image, float alpha) {
    image.SetColor(Colors::white.WithAlpha(alpha));
}

inline void SetWhite(const std::vector<Ref<Image>>& images, float alpha) {
    for (const Ref<Image>& image : images)
        SetWhite(*image, alpha);
}

} // namespace Velmor::Tarrowind::Fading
