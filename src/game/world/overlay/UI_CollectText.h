#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The amount that rises from a producer when it is collected.
class UI_CollectText final : public Component {
public:
    Ref<Text> collectText;

    void PlaceAt(Vec2 world) { _anchor = world; }
    void showCollectMoveUpwards();

    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    /// Its share of the screen's height when zoomed out.
    float _screenShare = 0.08f;
    float _moveDistance = 200;
    float _moveDuration = 2;

    Vec2 _anchor{0};
};

} // namespace Velmor::Tarrowind
