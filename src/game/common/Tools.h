#pragma once

#include "game/common/Prelude.h"

#include <chrono>

namespace Velmor::Tarrowind::Tools {

/// In pixels.
Vec2i GetCurrentResolutionEditor();

Color GenerateRandomColor();
/// RRGGBB or RRGGBBAA, with or without "#" or "0x". Anything else is white.
Color HexToColor(std::string hex);
/// RRGGBB.
std::string ColorToHex(Color color);

/// The largest unit and the next one: "1d 2H", "3H 15M", "4M 30s", "45s".
std::string SecondsToTimeFormat(double seconds);
inline std::string SecondsToTimeFormat(std::chrono::duration<double> time) {
    return SecondsToTimeFormat(time.count());
}

} // namespace Velmor::Tarrowind::Tools
