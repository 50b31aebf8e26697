#pragma once

#include "game/screens/social/parts/Slide.h"

namespace Velmor::Tarrowind {

class Territory;

/// The two territories side by side, of which one is in view.
class WarPages final : public Component {
public:
    Territory& home() const { return *_warMap1; }
    Territory& enemy() const { return *_warMap2; }

    /// To the top of the home territory, at once.
    void Reset();
    void WarEnemy();
    void WarHome();

    void Describe(Fields& fields) override;

private:
    static constexpr float slideSeconds = 1;

    void LateUpdate() override;

    Ref<Territory> _warMap1;
    Ref<Territory> _warMap2;
    Ref<Object> _warMapEnemy;
    Ref<Object> _warMapHome;
    /// 0 at home, 1 with the enemy.
    Slide _slide{*this, slideSeconds};
};

} // namespace Velmor::Tarrowind
