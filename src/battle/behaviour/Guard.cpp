#include "battle/behaviour/Guard.h"

#include "battle/behaviour/Router.h"

#include <algorithm>

namespace Velmor::Tarrowind::Sim {

namespace {

/// Strolls take no time at an absurd speed; without a limit a forged record could hang the battle.
constexpr int mostRounds = 16;

} // namespace

void Guard::Step(double deltaTime) {
    _timeLeft = deltaTime;
    for (int round = 0; round < mostRounds; ++round) {
        if (_self.path)
            Approach();
        Fight();
        if (_self.hasTarget())
            return;

        ChooseTarget();
        if (!hasTimeLeft())
            return;
        if (_self.hasTarget())
            _self.moving = false;
        else if (_self.path || !Stroll())
            return;
    }
}

void Guard::Approach() {
    if (!_self.hasRandomPath && !_field.IsTargetAlive(_self)) {
        Abandon();
        return;
    }
    Advance();
    if (_self.hasTarget() && _self.stats.attackRange > 0 && IsTargetInReach())
        _self.Stop();
    else
        _self.Arrive();
}

// The target's index is tried in every list of quarry, whichever it came from.
bool Guard::IsTargetInReach() const {
    return std::ranges::any_of(_rules.quarry, [&](TargetType kind) {
        const Mover* other = _field.Find(kind, _self.target);
        return other && other->alive() && _self.Reaches(*other);
    });
}

// With the frame's time used up it goes on looking, so a later list overrides an earlier one.
void Guard::ChooseTarget() {
    for (const TargetType kind : _rules.quarry)
        if (FindTarget(kind) && hasTimeLeft())
            return;
}

bool Guard::FindTarget(TargetType kind) {
    const std::span<const Mover> quarry = _field.movers(kind);
    for (int32_t index = 0; index < std::ssize(quarry); ++index) {
        const Mover& other = quarry[index];
        if (!other.alive() || !_self.Reaches(other))
            continue;
        std::optional<Path> path = GetPathTo(other);
        if (!path)
            continue;
        // Another hero is fought on the spot.
        _self.AssignTarget(kind, index, kind == TargetType::hero ? std::nullopt : std::move(path));
        return true;
    }
    return false;
}

std::optional<Path> Guard::GetPathTo(const Mover& other) const {
    const Router router(_field, _self);
    return _rules.passesWalls ? router.GetDirectPath(other.cell()) : router.GetPathToMover(other);
}

std::optional<Path> Guard::GetPathToRandomPoint() const {
    const std::optional<BattleVector2Int> cell = _rules.wander.GetRandomPositionOnGrid(_field);
    return cell ? Router(_field, _self).GetDirectPath(*cell) : std::nullopt;
}

bool Guard::Stroll() {
    std::optional<Path> path = GetPathToRandomPoint();
    if (!path)
        return false;
    _self.AssignRandomPoint(std::move(*path));
    return _self.path->destination() != _self.cell();
}

} // namespace Velmor::Tarrowind::Sim
