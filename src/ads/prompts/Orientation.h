#pragma once

#include "engine/graphics/Display.h"
#include "engine/scene/Object.h"

namespace Velmor::Tarrowind::Ads {

/// Shows the one of a dialog's two layouts that suits the window. A window is never upside down or turned right.
inline void ShowFittingLayout(Engine::Object& landscape, Engine::Object& portrait) {
    const bool wide = Engine::Display::size().x >= Engine::Display::size().y;
    landscape.SetActive(wide);
    portrait.SetActive(!wide);
}

} // namespace Velmor::Tarrowind::Ads
