#pragma once

#include "engine/core/Math.h"

#include <string>
#include <variant>

namespace Engine {

/// The left mouse button or a finger.
struct PointerEvent {
    enum class Phase { Down, Move, Up, Cancel };
    static constexpr int mouse = -1;

    Phase phase;
    /// Screen pixels.
    Vec2 position;
    /// `mouse`, or the number of a finger.
    int id = mouse;
};

struct WheelEvent {
    /// Notches; positive y is away from the user.
    Vec2 delta;
    Vec2 position;
};

/// The keys that edit text. The letters come only with the control key.
enum class Key { Left, Right, Home, End, Backspace, Delete, Enter, Escape, Tab, A, C, V, X };

struct KeyEvent {
    Key key;
    bool shift = false;
    bool control = false;
};

struct TextEvent {
    std::string text;
    /// An input method is still composing it: it replaces the previous unfinished text.
    bool unfinished = false;
};

struct FocusEvent {
    bool focused;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, FocusEvent>;

} // namespace Engine
