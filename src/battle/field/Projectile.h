#pragma once

#include "battle/field/Callbacks.h"

namespace Velmor::Tarrowind::Sim {

/// What a shot or a blow does where it lands.
struct Hit {
    TargetType type = TargetType::unit;
    int32_t target = -1;
    float damage = 0; ///< Or the amount healed.
    float splash = 0; ///< A radius in cells.
    bool heal = false;
};

/// A hit in flight. It follows its target, so it cannot miss.
struct Projectile : Hit {
    int32_t id = 0;
    float timer = 0;        ///< Seconds until it lands.
    BattleVector2 position; ///< Where it was fired from.
};

/// What is left of `amount` at `distance` from the middle of a splash, for a distance inside it.
inline float SplashShare(float amount, float distance, float splash) {
    return amount * (1 - distance / splash * Data::gridCellSize);
}

} // namespace Velmor::Tarrowind::Sim
