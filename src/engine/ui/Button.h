#pragma once

#include "engine/ui/Control.h"

namespace Engine {

class Image;
class Text;
struct Sprite;

/// While held it shrinks a little, and its image shows "<sprite>_pressed" if there is such a sprite.
class Button final : public Control {
public:
    Event<> onClick;

    /// The image on its own object, which it brings along.
    Ref<Image> image() const;
    /// The first text inside it, if any.
    Ref<Text> label() const;

    /// A selected button, such as the open tab, shows `selectedSprite`.
    bool selected() const { return _selected; }
    void SetSelected(bool selected) { _selected = selected; }

    const Sprite* selectedSprite = nullptr;
    /// 1 turns the shrinking off.
    float pressScale = 0.95f;
    /// Whether it is grey while it is not interactable.
    bool greysOut = true;

    void Describe(Fields& fields) override;

private:
    void OnAttach() override;
    void OnClick() override { onClick.Raise(); }
    void OnDisable() override { _depression = 0; }
    void Prepare(DrawState& state) override;

    bool _selected = false;
    /// Eases between 0 at rest and 1 when held.
    float _depression = 0;
};

} // namespace Engine
