/*
 * Aims and fires for one defence building. FindTarget stores an index and a list kind in the
 * building, and Shoot fires at that index in the list its caller names, so the two kinds must
 * agree. Target and timer live in the Building, which lets a Turret be made anew without losing
 * them.
 */
#include "battle/behaviour/Turret.h"

#include <algorithm>

namespace Velmor::Tarrowind::Sim {

bool Turret::IsInRange(const Mover* mover) const {
    if (!mover || !mover->alive())
        return false;
    const float distance = Distance(_self.worldCenterPosition, mover->position);
    // A mover exactly at the radius is in range, but one exactly at the blind range is not.
    return distance <= _record.radius * Data::gridCellSize &&
           (_record.blindRange <= 0 || distance > _record.blindRange);
}

bool Turret::IsSeen(const Mover& mover) const {
    return _smoke == Smoke::ignored || std::ranges::none_of(_field.spells, [&](const Spell& spell) {
               return spell.IsActive(Data::SpellID::splinterblast) && spell.Covers(mover.position);
           });
}

bool Turret::CanPick(const Mover& mover, Data::BuildingTargetType aim) const {
    // Names the level that the mover is not on, so an aim that covers both levels passes for
    // either.
    const auto otherLevel = mover.airborne() ? Data::BuildingTargetType::ground : Data::BuildingTargetType::air;
    return aim != otherLevel && IsExposed(&mover) && IsSeen(mover);
}

bool Turret::IsSilenced() const {
    return std::ranges::any_of(_field.spells, [&](const Spell& spell) {
        return spell.IsActive(Data::SpellID::rotwood) && spell.GetBuildingInSpellRangePercentage(_self) > 0;
    });
}

bool Turret::FindTarget(TargetType kind) {
    const std::span<const Mover> movers = _field.movers(kind);
    const auto found = std::ranges::find_if(
        movers, [&](const Mover& mover) { return mover.alive() && CanPick(mover, _record.targetType); });
    if (found == movers.end())
        return false;
    _self.target = static_cast<int32_t>(found - movers.begin());
    _self.targetType = kind;
    return true;
}

void Turret::Shoot(TargetType kind, double deltaTime) {
    _self.attackTimer += deltaTime;
    // Several shots can fall due at once: with a speed of 0.5 and 1.2 on the timer, 2 are fired
    // and 0.2 stays for the next call.
    const int32_t shots = FloorToInt32(_self.attackTimer / static_cast<double>(_record.speed));
    if (shots < 1)
        return;
    _self.attackTimer -= static_cast<double>(_record.speed * static_cast<float>(shots));

    // The target is read once, so every shot of this call goes to the same mover, even if an
    // earlier one kills it.
    const Hit hit{.type = kind, .target = _self.target, .damage = _record.damage, .splash = _record.splashRange};
    for (int32_t shot = 0; shot < shots; ++shot) {
        // Without both a radius and a projectile speed, the hit lands at once instead of flying.
        if (_record.radius > 0 && _record.rangedSpeed > 0)
            _field.Fire(hit, _self.worldCenterPosition, _record.rangedSpeed);
        else
            _field.Apply(hit);
        Raise(_field.buildingCallbacks.attack, _self.id(), _field.IdOf(kind, hit.target), kind);
    }
}

} // namespace Velmor::Tarrowind::Sim
