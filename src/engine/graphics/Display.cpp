/*
 * Gives the game access to the screen size, clipboard, screen saver and text input through SDL.
 * Without a visible window, the clipboard is a string in `Systems` and the other SDL calls are
 * skipped.
 */
#include "engine/graphics/Display.h"

#include "engine/Systems.h"

#include <SDL.h>

namespace Engine {

bool Window::visible() {
    // Checking for a runtime first lets this be asked before one exists.
    return Runtime::exists() && !Runtime::current().systems().options.headless;
}

namespace Display {

Vec2 size() {
    return Runtime::current().systems().screenSize;
}

void AllowSleep(bool allowed) {
    if (Window::visible())
        allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

std::string Clipboard() {
    if (!Window::visible())
        return Runtime::current().systems().headlessClipboard;
    // SDL allocates the text, so it has to be released with `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
    if (Window::visible())
        SDL_SetClipboardText(text.c_str());
    else
        Runtime::current().systems().headlessClipboard = text;
}

void StartTextInput(const Rect& caret) {
    if (!Window::visible())
        return;
    const float density = Runtime::current().systems().window->pixelDensity();
    // SDL expects window coordinates, not real pixels: at a density of 2, a caret at (200, 100)
    // goes to (100, 50).
    const Vec2i corner = caret.min / density;
    const Vec2i extent = caret.size() / density;
    SDL_Rect rect{corner.x, corner.y, extent.x, extent.y};
    SDL_SetTextInputRect(&rect);
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
}

void StopTextInput() {
    if (Window::visible())
        SDL_StopTextInput();
}

} // namespace Display
} // namespace Engine
