#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// A fill bar over something in the world. It grows as the camera zooms in, and takes no taps.
class UI_Bar final : public Component {
public:
    Ref<Image> bar;
    /// The first shows the time that is left.
    std::vector<Ref<Text>> texts;
    /// Its share of the screen's height when zoomed out. The template's size gives the proportions.
    float height = 0.04f;

    /// Keeps the bar on this point of the world, however the camera moves.
    void PlaceAt(Vec2 world) { _anchor = world; }
    void Show(float fill, std::string_view text);

    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    std::optional<Vec2> _anchor;
};

} // namespace Velmor::Tarrowind
