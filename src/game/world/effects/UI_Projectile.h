#pragma once

#include "engine/scene/Template.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// A flying shot. It follows its target, or flies on to where that was last seen, and removes itself as it hits.
class UI_Projectile final : public Component {
public:
    /// `speed` is in world units a second; a `curveHeight` of 0 flies straight. A shot without a target is removed.
    void Initialize(Vec2 start, Ref<Object> target, float speed, float curveHeight);
    /// At a point that stays where it is, such as a building's `shootTarget`.
    void Initialize(Vec2 start, Vec2 point, float speed, float curveHeight);
    void PlayHitParticles() const;

    /// The height of the arc on which a building's shots fly.
    static float GetCutveHeight(Data::BuildingID id) { return id == Data::BuildingID::nuke ? 1 : 0; }
    /// The rotation, in degrees, that points a shot or a muzzle flash along `way`.
    static float LookAtTarget(Vec2 way);

    void Describe(Fields& fields) override;

private:
    void Update() override;

    void PlaceAt(float progress);

    Template _hitParticleTemplate;

    Ref<Object> _target;
    Vec2 _start{0};
    Vec2 _lastKnowPosition{0};
    float _launchHeight = 0;
    float _time = 0;
    float _timer = 0;
    bool _active = false;
};

} // namespace Velmor::Tarrowind
