#pragma once

#include "game/world/building/BuildingPart.h"

namespace Velmor::Tarrowind {

/// The turret of a defence: where it points and what it fires.
class Weapon final : public BuildingPart {
public:
    /// The nearest of the eight facings, in degrees: 0 is up and to the left, 135 down and 225 to the right.
    static int FacingFor(Vec2 direction);

    Template projectile;
    Template fireParticleEffect;
    std::optional<SoundType> fireSound;

    void LookAt(Vec2 target);
    /// None before it has turned to anything.
    std::optional<Vec2> GetMuzzle();

    void Describe(Fields& fields) override;

private:
    bool _aimed = false;
    Task _rest;
};

} // namespace Velmor::Tarrowind
