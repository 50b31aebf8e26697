#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// Draws the eye: moves its object to and fro about its layout position, or lets it swell and shrink, without end.
class Beckon final : public Component {
public:
    /// How far it moves to either side of where it rests, and by what share of its size it grows and shrinks.
    Vec2 sway() const { return _sway; }
    float swell() const { return _swell; }

    void Describe(Fields& fields) override;

private:
    void Update() override;

    Vec2 _sway{0};
    /// A share of its size.
    float _swell = 0;
    /// Seconds.
    float _period = 1;
    float _phase = 0;
};

} // namespace Velmor::Tarrowind
