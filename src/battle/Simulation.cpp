#include "battle/Simulation.h"

#include <algorithm>

namespace Velmor::Tarrowind {

namespace {

Sim::BattleVector2Int ToBattleCell(int32_t x, int32_t y) {
    constexpr int32_t largest = std::numeric_limits<int32_t>::max() - Data::battleGridOffset;
    return {std::min(x, largest) + Data::battleGridOffset, std::min(y, largest) + Data::battleGridOffset};
}

} // namespace

void Simulation::ExecuteFrame() {
    Step();
    _field.MoveProjectiles();
    ++_frameCount;
}

void Simulation::AddHero(std::shared_ptr<const Data::Hero> hero, int32_t x, int32_t y, Sim::MoverCallbacks callbacks) {
    if (hero)
        Queue(Mover(std::move(hero)), x, y, std::move(callbacks));
}

const Sim::Mover* Simulation::FindMover(TargetType kind, int64_t id) const {
    const std::span<const Mover> list = movers(kind);
    const auto found = std::ranges::find(list, id, &Mover::id);
    return found == list.end() ? nullptr : &*found;
}

const Sim::Building* Simulation::FindBuilding(int64_t databaseID) const {
    const auto found = std::ranges::find(_field.buildings, databaseID, &Building::id);
    return found == _field.buildings.end() ? nullptr : &*found;
}

bool Simulation::IsAnyAlive(std::span<const Mover> movers) {
    return std::ranges::any_of(movers, &Mover::alive);
}

bool Simulation::IsClear(int32_t x, int32_t y) const {
    return std::ranges::none_of(_field.buildings, [cell = ToBattleCell(x, y)](const Building& building) {
        return building.alive() && building.footprint.Contains(cell);
    });
}

std::optional<Sim::BattleVector2> Simulation::DeploymentPosition(int32_t x, int32_t y) const {
    const BattleVector2Int cell = ToBattleCell(x, y);
    if (_end || !_field.terrain.Contains(cell))
        return std::nullopt;
    return Sim::GridToWorldPosition(cell);
}

void Simulation::Queue(Mover mover, int32_t x, int32_t y, Sim::MoverCallbacks callbacks) {
    const std::optional<BattleVector2> position = DeploymentPosition(x, y);
    if (!position)
        return;
    mover.position = *position;
    mover.health = mover.stats.health;
    mover.callbacks = std::move(callbacks);
    _waiting.push_back(std::move(mover));
}

void Simulation::Enter(std::vector<Mover>& list, TargetType kind) {
    // By index, since a callback may queue more.
    for (auto index = std::ssize(_waiting) - 1; index >= 0; --index) {
        if (_waiting[index].kind != kind)
            continue;
        const Mover& mover = list.emplace_back(std::move(_waiting[index]));
        _waiting.erase(_waiting.begin() + index);
        Sim::Raise(mover.callbacks.spawned, mover.id);
    }
}

void Simulation::KillAll(std::span<Mover> movers) {
    for (Mover& mover : movers)
        mover.TakeDamage(mover.health);
}

} // namespace Velmor::Tarrowind
