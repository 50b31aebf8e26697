#pragma once

#include "engine/core/Math.h"

#include <string>

/// The window as the game sees it. Screen positions are its real pixels, from the top left.
namespace Engine::Display {

Vec2 size();

/// Whether the desktop may blank the screen while the game runs.
void AllowSleep(bool allowed);

std::string Clipboard();
void SetClipboard(const std::string& text);

/// Turns on typing, with the input method's window near `caret`.
void StartTextInput(const Rect& caret);
void StopTextInput();

} // namespace Engine::Display
