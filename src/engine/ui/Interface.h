#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Object.h"

#include <optional>

namespace Engine {

class DrawList;
class InputField;
class PointerRouter;

/// All canvases, and the pointer and keyboard state of their widgets.
class Interface {
public:
    Interface();
    ~Interface();

    static Interface& current();

    /// Every widget that blocks taps at a screen pixel, the foremost first. Transparent ones count.
    static std::vector<Ref<Object>> Raycast(Vec2 screen);
    /// Whether a tap there belongs to the interface.
    static bool Covers(Vec2 screen) { return !Raycast(screen).empty(); }

    /// Strips of the screen that canvases leave free, as for a banner, in the units of a full-screen canvas.
    Insets reservedEdges;

    /// The field that gets the keys, if any.
    Ref<InputField> focus() const;
    void SetFocus(Ref<InputField> field);

    /// Runs after `Input` has handled the same event.
    void Handle(const InputEvent& event);
    /// Runs once a frame after the late updates, whether or not the frame is drawn.
    void Update();
    /// Adds the canvases on top of the world.
    void Draw(DrawList& list);

private:
    std::unique_ptr<PointerRouter> _pointer;
    Ref<InputField> _focus;
    /// Where the input method was last told to appear.
    std::optional<Rect> _caret;
};

} // namespace Engine
