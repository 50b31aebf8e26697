/*
 * Flies one shot along a parabola to a target or a fixed point. Either `Initialize` stores the
 * flight and puts the shot at its start. `Update` then refreshes the aim point while the target
 * lives and places the shot by its share of the flight time, until it lands, spawns its particles
 * and destroys its object.
 */
#include "game/world/effects/UI_Projectile.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_Projectile);

void UI_Projectile::Describe(Fields& fields) {
    fields.Add(FIELDS(_hitParticleTemplate));
}

void UI_Projectile::Initialize(Vec2 start, Ref<Object> target, float speed, float curveHeight) {
    if (!target)
        return object().Destroy();
    _target = target;
    Initialize(start, target->worldPosition(), speed, curveHeight);
}

void UI_Projectile::Initialize(Vec2 start, Vec2 point, float speed, float curveHeight) {
    _start = start;
    _lastKnowPosition = point;
    _launchHeight = std::max(curveHeight, 0.f);
    // Fixed at launch, so a target that runs away makes the shot faster, not later: 100 units at
    // speed 50 take 2 seconds. A time of 0 hits on the next update without a division by it.
    _time = speed > 0 ? glm::distance(start, point) / speed : 0;
    _timer = 0;
    _active = true;
    PlaceAt(0);
}

void UI_Projectile::Update() {
    if (!_active)
        return;
    if (_target)
        _lastKnowPosition = _target->worldPosition();
    _timer += Time::delta();
    if (_timer < _time)
        return PlaceAt(_timer / _time);

    PlaceAt(1);
    PlayHitParticles();
    object().Destroy();
}

void UI_Projectile::PlaceAt(float progress) {
    const Vec2 way = _lastKnowPosition - _start;
    const Vec2 arc(0, 4 * _launchHeight);
    // The arc term is 0 at both ends and peaks at `_launchHeight` halfway, as 4 * 0.5 * 0.5 is 1.
    // The rotation follows the derivative of this position.
    object().SetWorldPosition(_start + way * progress + arc * progress * (1 - progress));
    object().rotation = LookAtTarget(way + arc * (1 - 2 * progress));
}

void UI_Projectile::PlayHitParticles() const {
    if (_hitParticleTemplate)
        _hitParticleTemplate.Instantiate(nullptr, object().worldPosition());
}

float UI_Projectile::LookAtTarget(Vec2 way) {
    return glm::degrees(std::atan2(way.y, way.x));
}

} // namespace Velmor::Tarrowind
