#pragma once

using PangoContext = struct _PangoContext;

namespace Engine::Fonts {

/// The families that every text is set in, in order of preference.
constexpr const char* families = "Noto Sans,Noto Sans Arabic,Noto Sans Symbols,Noto Sans Symbols2";

/// What all text is shaped with. Its metrics are not fitted to pixels, so a layout holds at any scale.
PangoContext* Context();

} // namespace Engine::Fonts
