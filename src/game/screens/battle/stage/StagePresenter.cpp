/*
 * Turns a simulation's reports into animations, shots, effects and sounds on the stage. The For
 * functions give out callback sets bound to this object; the callbacks look up actors, buildings
 * and spell effects by ID and act the report out as the staging options allow. Entries, deaths,
 * damage, destruction and stars are then passed on as events, even when the actor or building is
 * no longer on the stage. Shots, flashes, rubble and spell effects hang under the stage's
 * removables.
 */
#include "game/screens/battle/stage/StagePresenter.h"

#include "battle/Simulation.h"
#include "game/screens/battle/stage/BattleStage.h"
#include "game/world/actors/BattleActor.h"
#include "game/world/building/Building.h"
#include "game/world/effects/UI_Projectile.h"
#include "game/world/effects/UI_SpellEffect.h"
#include "game/world/grid/IsoGrid.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind {

// The callbacks hold a bare this, so the presenter must stay at its address for as long as a
// simulation can call them.
Sim::BuildingCallbacks StagePresenter::ForBuildings() {
    return {.attack = std::bind_front(&StagePresenter::BuildingAttackCallBack, this),
            .destroy = [this](int64_t id, double) { BuildingDestroyedCallBack(id); },
            .damage = [this](int64_t id, float) { BuildingDamageCallBack(id); },
            .star = [this] { starGained.Raise(); }};
}

Sim::MoverCallbacks StagePresenter::For(Kind kind) {
    Sim::MoverCallbacks callbacks = ForPosted(kind);
    callbacks.spawned = std::bind_front(&StagePresenter::SpawnCallBack, this, kind);
    return callbacks;
}

// Leaves spawned unset, since Enter would replace the actor that already stands there.
Sim::MoverCallbacks StagePresenter::ForPosted(Kind kind) {
    return {.attack = std::bind_front(&StagePresenter::AttackCallBack, this, kind),
            .die = std::bind_front(&StagePresenter::DiedCallBack, this, kind)};
}

Sim::SpellCallbacks StagePresenter::ForSpells() {
    return {.spawned = std::bind_front(&StagePresenter::SpellSpawnCallBack, this),
            .pulse = std::bind_front(&StagePresenter::SpellPalseCallBack, this),
            .done = std::bind_front(&StagePresenter::SpellEndCallBack, this)};
}

void StagePresenter::SpawnCallBack(Kind kind, int64_t id) {
    // The actor is made first, so that listeners to entered can already find it on the stage.
    _stage->Enter(kind, id);
    entered.Raise(kind);
}

void StagePresenter::AttackCallBack(Kind kind, int64_t id, int64_t target, Kind targetKind) {
    const Ref<BattleActor> attacker = _stage->FindActor(kind, id);
    if (!attacker)
        return;

    // The actor keeps its fighter's place in the simulation's list for that kind, so no search by
    // ID is needed.
    const Sim::Mover& mover = _stage->simulation().movers(kind)[attacker->index()];
    // A gloomfiend's shot speed comes from its own record and its unit from the staging; the
    // speeds of other fighters are taken in cells.
    const float speed = mover.gloomFiend
                            ? WorldSpeed(mover.gloomFiend->projectileSpeed, _staging.gloomfiendSpeedInCells)
                            : WorldSpeed(mover.stats.rangedSpeed, true);
    // The attack is played for melee fighters too; a shot flies only with both a range and a speed
    // above zero.
    const auto strike = [&](Vec2 position, const auto& mark) {
        attacker->Attack(position);
        if (mover.stats.attackRange > 0 && speed > 0)
            attacker->Shoot(mark, speed);
    };

    // With the target gone from the stage, the attack is still played, but without a position or a
    // shot.
    if (const auto* entry = targetKind == Kind::building ? _stage->FindBuilding(target) : nullptr)
        strike(entry->building->center(), entry->building->shootTarget());
    else if (const Ref<BattleActor> victim = _stage->FindActor(targetKind, target))
        strike(victim->position(), _staging.aimsAtFeet ? &victim->object() : victim->targetPoint());
    else
        attacker->Attack();
}

void StagePresenter::DiedCallBack(Kind kind, int64_t id) {
    // OnDeath has to come before Remove, after which the stage no longer finds the actor.
    if (const Ref<BattleActor> actor = _stage->FindActor(kind, id); actor && _staging.live)
        actor->OnDeath();
    _stage->Remove(kind, id);
    if (kind == Kind::unit && _staging.live)
        for (const Ref<BattleActor>& defender : _stage->actors(Kind::opHero))
            defender->PlayAnimationBasedOnDirection(Direction::Down, "Hero_Idle_");
    spdlog::debug("Dead");
    died.Raise(kind, id);
}

void StagePresenter::BuildingAttackCallBack(int64_t id, int64_t target, Kind targetKind) {
    const auto* entry = _stage->FindBuilding(id);
    if (!entry || (targetKind == Kind::hero && !_staging.showsShotsAtHeroes))
        return;
    Building& building = *entry->building;
    const Data::Building& record = *_stage->simulation().buildings()[entry->index].building;
    if (record.radius <= 0 || record.rangedSpeed <= 0)
        return;
    const Ref<BattleActor> victim = _stage->FindActor(targetKind, target);
    if (!victim)
        return spdlog::debug("cleard");

    // Turned first, so that projectile and muzzle are asked of a building that already faces its
    // victim.
    building.LookAt(victim->position());
    const Template shot = building.GetProjectile();
    const std::optional<Vec2> muzzle = building.GetMuzzle();
    if (!shot || !muzzle)
        return;
    shot.Instantiate<UI_Projectile>(_stage->removables(), *muzzle)
        ->Initialize(*muzzle, victim->targetPoint(), WorldSpeed(record.rangedSpeed, _staging.buildingSpeedInCells),
                     UI_Projectile::GetCutveHeight(record.id));
    if (const Template flash = building.GetFireParticle())
        flash.Instantiate(_stage->removables(), *muzzle)->rotation =
            UI_Projectile::LookAtTarget(victim->position() - *muzzle);
    if (_staging.live)
        building.PlayFireSound();
}

void StagePresenter::BuildingDamageCallBack(int64_t id) {
    buildingDamaged.Raise();
    if (const auto* entry = _stage->FindBuilding(id); entry && _staging.live)
        entry->building->PlayDamageParticle();
}

void StagePresenter::BuildingDestroyedCallBack(int64_t id) {
    if (const auto* entry = _stage->FindBuilding(id); entry && _staging.live) {
        // The rubble is moved under removables, so that it outlasts the building removed below.
        if (const Ref<Object> rubble = entry->building->LeaveRuin())
            rubble->SetParent(_stage->removables());
        Building::PlayDestroySound();
    }
    _stage->RemoveBuilding(id);
    buildingDestroyed.Raise();
}

void StagePresenter::SpellSpawnCallBack(int64_t databaseID, Data::SpellID id, Sim::BattleVector2 target, float radius) {
    const auto effect =
        Template::Load("effects/Spell")
            .Instantiate<UI_SpellEffect>(_stage->removables(), _stage->BattlePositionToWorldPosition(target));
    effect->Initialize(id, databaseID, radius * _stage->grid().cellSize());
    // Drops effects whose references have turned null; the list is pruned only here, so
    // FindSpellEffect tests for null as well.
    std::erase(_spellEffects, nullptr);
    _spellEffects.push_back(effect);
}

void StagePresenter::SpellPalseCallBack(int64_t id) {
    if (const Ref<UI_SpellEffect> effect = FindSpellEffect(id))
        effect->Pulse();
}

void StagePresenter::SpellEndCallBack(int64_t id) {
    if (const Ref<UI_SpellEffect> effect = FindSpellEffect(id))
        effect->End();
}

Ref<UI_SpellEffect> StagePresenter::FindSpellEffect(int64_t id) {
    const auto found =
        std::ranges::find_if(_spellEffects, [&](const auto& it) { return it && it->DatabaseID() == id; });
    return found == _spellEffects.end() ? nullptr : *found;
}

// On a grid with cells 2 units wide, a speed of 3 in cells gives 6; otherwise the fixed
// Data::gridCellSize is the factor, whatever the grid.
float StagePresenter::WorldSpeed(float speed, bool inCells) const {
    return speed * (inCells ? _stage->grid().cellSize() : Data::gridCellSize);
}

} // namespace Velmor::Tarrowind
