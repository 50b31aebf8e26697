/*
 * Moves one fighter after a target written from outside and plays its sounds and effects.
 * EnterBattle switches on the frame-by-frame glide in Update, which does nothing before that. A
 * strike is a flag: Attack raises it, and the next SetLookDirection turns the figure, plays the
 * sound and effect and lowers it. Shoot then goes through Fire, which starts the shot at the
 * muzzle as the figure faces by then.
 */
#include "game/world/actors/BattleActor.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/world/SpriteRenderer.h"
#include "game/world/effects/UI_Projectile.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/overlay/UI_Bar.h"

namespace Velmor::Tarrowind {
namespace {

/// The share of the way that a second of gliding would cover.
constexpr float glideRate = 10;
// Compared with a squared length, so it stands for a distance of 0.00001 world units.
constexpr float arrivedWithinSquared = 1e-10f;
constexpr Vec2 deathLift{0, 0.5f};

Ref<Object> Spawn(const Template& effect, Vec2 position) {
    return effect ? effect.Instantiate(nullptr, position) : nullptr;
}

} // namespace

void BattleActor::Describe(Fields& fields) {
    Walker::Describe(fields);
    fields.Add(FIELDS(_figure, _targetPoint, _projectileTemplate, _muzzleFlash, _hitTemplate, _dropParticles,
                      _deathParticles));
}

void BattleActor::OnCreate() {
    Walker::OnCreate();
    // Taken from the standing figure once, so that bars and incoming shots do not bob with every frame.
    _targetPoint->SetWorldPosition(_figure->WorldPoint("target"));
    // Kept relative to the position, so that topPoint() follows the actor as it moves.
    _top = _figure->WorldPoint("top") - position();
}

void BattleActor::OnDestroy() {
    Destroy(healthBar);
}

void BattleActor::EnterBattle(int index, int64_t databaseID) {
    DrawOffset();
    _index = index;
    _databaseID = databaseID;
    _inBattle = true;
    PlayAppearSound();
    Spawn(_dropParticles, position() + positionOffset);
}

void BattleActor::MarchIndoors(float speed) {
    Halt();
    if (const auto center = BuildGrid::instanse()->getBuildingPosition(Data::BuildingID::commandcenter))
        return Walk(PathBetween(position(), *center), speed, [this] { Show(false); });
    moving = false;
    SetLookDirection(targetPosition());
}

void BattleActor::Update() {
    if (!_inBattle)
        return;
    Glide();
    // A kind with a move effect is hidden while it moves, and the effect shows in its place.
    if (_moveEffect) {
        _moveEffect->SetActive(moving);
        Show(!moving);
    }
}

void BattleActor::Glide() {
    const Vec2 from = position();
    const Vec2 way = targetPosition() - from;
    if (glm::dot(way, way) < arrivedWithinSquared)
        return;
    SetLookDirection(targetPosition());

    // A frame of 0.02 seconds covers a fifth of the way left. From 0.1 seconds on, the cap at 1
    // lands the actor on its target instead of beyond it.
    const float share = Saturate(Time::delta() * glideRate);
    const Vec2 next = from + way * share;
    // Far from the origin the last steps are too small for a float, and the actor would never arrive.
    object().SetWorldPosition(next == from && share > 0 ? targetPosition() : next);
}

void BattleActor::SetLookDirection(Vec2 target, bool isJump) {
    Walker::SetLookDirection(target, isJump);
    // Lowered only after the base has turned the figure, because the state prefixes of the derived
    // classes read the flag. The exchange makes each strike sound once.
    if (std::exchange(attack, false)) {
        PlayAttackSound();
        PlayAttackParticle();
    }
}

void BattleActor::Attack() {
    attack = true;
}

void BattleActor::Attack(Vec2 position) {
    moving = false;
    Attack();
    // Ends the glide at once. With some way left, the next frame would turn the actor from its
    // victim back to where it is heading.
    object().SetWorldPosition(targetPosition());
    SetLookDirection(position);
}

Vec2 BattleActor::shootPoint() const {
    return _figure->WorldPoint("shoot");
}

void BattleActor::Shoot(Ref<Object> target, float speed) const {
    if (_projectileTemplate && target)
        Fire(target->worldPosition())->Initialize(shootPoint(), target, speed, 0);
}

void BattleActor::Shoot(Vec2 point, float speed) const {
    if (_projectileTemplate)
        Fire(point)->Initialize(shootPoint(), point, speed, 0);
}

// Both callers have checked that there is a projectile template; the flash is optional.
Ref<UI_Projectile> BattleActor::Fire(Vec2 aim) const {
    if (const Ref<Object> flash = Spawn(_muzzleFlash, shootPoint()))
        flash->rotation = UI_Projectile::LookAtTarget(aim - shootPoint());
    return _projectileTemplate.Instantiate<UI_Projectile>();
}

void BattleActor::PlayAttackParticle() const {
    Spawn(_hitTemplate, position());
}

void BattleActor::OnDeath() {
    PlayDeathSound();
    Spawn(_deathParticles, position() + deathLift);
}

} // namespace Velmor::Tarrowind
