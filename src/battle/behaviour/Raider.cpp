#include "battle/behaviour/Raider.h"

namespace Velmor::Tarrowind::Sim {

namespace {

constexpr float outOfSight = 999;

} // namespace

void Raider::Step(double deltaTime) {
    _timeLeft = deltaTime;
    // What is left of the frame goes to the new target. That is alive, so the second round ends the loop.
    do {
        if (_self.path)
            Approach();
        if (IsWallNoLongerInTheWay())
            _self.DropTarget();
        Fight();
        if (_self.hasTarget())
            return;
    } while (ChooseTarget());
}

bool Raider::FindDefenderTargets() {
    const std::optional<Route> defender = _defenders ? FindDefender() : std::nullopt;
    if (defender)
        Take(*_defenders, defender);
    return defender.has_value();
}

void Raider::FindTargets(Data::TargetPriority priority) {
    Take(TargetType::building, FindBuilding(priority));
}

void Raider::AssignTarget(const Targets& targets, bool wallsPriority) {
    Take(TargetType::building, RouteAmong(targets, wallsPriority));
}

void Raider::Approach() {
    if (!_field.IsTargetAlive(_self)) {
        Abandon();
        return;
    }
    Advance();
    if (_self.stats.attackRange > 0 && IsTargetInReach())
        _self.Stop();
    else
        _self.Arrive();
}

bool Raider::IsTargetInReach() const {
    if (!_self.isTargerBuilding())
        return _self.Reaches(TargetMover());
    return _field.buildings[_self.target].footprint.IsWithin(_self.stats.attackRange, _self.position);
}

bool Raider::IsWallNoLongerInTheWay() const {
    return _self.hasTarget() && _self.isTargerBuilding() && HasFallen(_self.mainTarget) &&
           _field.buildings[_self.target].isWall();
}

// Each candidate is taken, and announced, in turn; the last one taken stands.
bool Raider::ChooseTarget() {
    _self.moving = false;
    const std::optional<Route> building = FindBuilding(_self.stats.priority);

    if (_defenders) {
        const std::optional<Route> defender = FindDefender();
        Take(*_defenders, defender);
        const float toDefender = DistanceToTargetAs(*_defenders);
        Take(TargetType::building, building);
        // Without a building to go for, this measures to the one that shares the defender's index.
        const float toBuilding = DistanceToTargetAs(TargetType::building);

        if (defender && toDefender < toBuilding) {
            Take(*_defenders, defender);
            if (hasTimeLeft())
                return true;
        }
    }
    Take(TargetType::building, building);
    // Troops that are left with a defender only for want of a building wait for the next frame.
    return hasTimeLeft() && _self.hasTarget() && (_self.isTargerBuilding() || !_self.isTroop());
}

std::optional<Route> Raider::FindDefender() const {
    const std::span<const Mover> defenders = _field.movers(*_defenders);
    for (int32_t index = 0; index < std::ssize(defenders); ++index) {
        if (!defenders[index].alive())
            continue;
        if (std::optional<Path> path = Router(_field, _self).GetPathToMover(defenders[index]))
            return Route{index, std::move(*path)};
    }
    return std::nullopt;
}

std::optional<Route> Raider::FindBuilding(Data::TargetPriority priority) const {
    // Once the base has fallen, those who are left ask on every frame.
    if (_field.standingTargets().empty())
        return std::nullopt;
    return RouteAmong(TargetTable(_field, _self).For(priority), priority == Data::TargetPriority::walls);
}

std::optional<Route> Raider::RouteAmong(const Targets& targets, bool wallsPriority) const {
    if (targets.empty())
        return std::nullopt;

    const Router router(_field, _self);
    if (wallsPriority)
        if (std::optional<Route> wall = router.GetPathToWall(targets))
            return wall;
    // Each candidate replaces the one kept unless that one is strictly nearer: the last of equals wins.
    const Candidate* nearest = &targets.front();
    for (const Candidate& candidate : targets)
        if (!(nearest->distance < candidate.distance))
            nearest = &candidate;
    return router.GetPathToBuilding(nearest->building);
}

void Raider::Take(TargetType type, const std::optional<Route>& route) {
    if (!route)
        return;
    // A wall that is attacked for its own sake must not be given up for a building that fell long ago.
    if (route->behindWall >= 0 || HasFallen(_self.mainTarget))
        _self.mainTarget = route->behindWall;
    _self.AssignTarget(type, route->target, route->path);
}

float Raider::DistanceToTargetAs(TargetType type) const {
    if (!_self.hasTarget() || (type == TargetType::building && _self.target >= std::ssize(_field.buildings)))
        return outOfSight;
    return Distance(_self.position, _field.PositionOf(type, _self.target));
}

} // namespace Velmor::Tarrowind::Sim
