/*
 * Drains SDL's event queue and turns what the game understands into its own input events, in the
 * order they came. Mouse and finger positions arrive in different units and both leave as window
 * pixels. Events without a counterpart are dropped.
 */
#include "engine/input/DesktopEvents.h"

#include "engine/graphics/Window.h"

#include <SDL.h>

#include <optional>

namespace Engine {
namespace {

using Phase = PointerEvent::Phase;

std::optional<Key> Translate(SDL_Keycode key, bool control) {
    switch (key) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    }
    // Letters count as keys only with Ctrl held; typed ones arrive as text events instead. Without
    // Ctrl, the unknown key matches no case.
    switch (control ? key : SDLK_UNKNOWN) {
    case SDLK_a: return Key::A;
    case SDLK_c: return Key::C;
    case SDLK_v: return Key::V;
    case SDLK_x: return Key::X;
    }
    return std::nullopt;
}

std::optional<InputEvent> Translate(const SDL_Event& event, const Window& window) {
    // The mouse is reported in desktop units: at a density of 2, (100, 50) becomes (200, 100).
    const auto pixel = [&](int x, int y) { return Vec2(x, y) * window.pixelDensity(); };
    const auto finger = [&](Phase phase) {
        // SDL's finger ids have 64 bits. Keeping the low 31 makes them fit an int and never
        // negative.
        const int id = static_cast<int>(event.tfinger.fingerId & std::numeric_limits<int>::max());
        // Fingers are reported as shares of the window, so 0.5 across 1280 pixels is 640.
        return PointerEvent{phase, Vec2(event.tfinger.x, event.tfinger.y) * Vec2(window.size()), id};
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            break;
        return PointerEvent{event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up,
                            pixel(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION: return PointerEvent{Phase::Move, pixel(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
        return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}, pixel(event.wheel.mouseX, event.wheel.mouseY)};
    case SDL_FINGERDOWN: return finger(Phase::Down);
    case SDL_FINGERMOTION: return finger(Phase::Move);
    case SDL_FINGERUP: return finger(Phase::Up);
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    // The flag sets text still being composed in an input method apart from text that is final.
    case SDL_TEXTEDITING: return TextEvent{event.edit.text, true};
    case SDL_KEYDOWN: {
        const bool control = event.key.keysym.mod & KMOD_CTRL;
        // SDL repeats this event while a key is held, and the repeats pass through too, so holding
        // Backspace goes on deleting.
        if (const auto key = Translate(event.key.keysym.sym, control))
            return KeyEvent{*key, (event.key.keysym.mod & KMOD_SHIFT) != 0, control};
        break;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            return FocusEvent{event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED};
        break;
    }
    return std::nullopt;
}

} // namespace

// Expects SDL's video to be running, which the window sees to.
bool PollDesktopEvents(const Window& window, std::vector<InputEvent>& events) {
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Once false it stays false, but the rest of the queue is still read and appended.
        open &= event.type != SDL_QUIT;
        if (auto translated = Translate(event, window))
            events.push_back(std::move(*translated));
    }
    return open;
}

} // namespace Engine
