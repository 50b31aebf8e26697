/*
 * Draws random cells of the home grid until one is near the portal and not blocked, and falls back
 * according to the range when the draws run out. The seed is asked for on each call, so a source
 * that repeats its seeds repeats the strolls.
 */
#include "battle/behaviour/Wander.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace Velmor::Tarrowind::Sim {

namespace {

constexpr int mostDraws = 101;

} // namespace

uint64_t ClockSeed() {
    return static_cast<uint64_t>(std::chrono::nanoseconds(std::chrono::system_clock::now().time_since_epoch()).count());
}

std::optional<BattleVector2Int> Wander::GetRandomPositionOnGrid(const Field& field) const {
    const auto portal = std::ranges::find(field.buildings, Data::BuildingID::portal,
                                          [](const Building& building) { return building.building->id; });
    const bool hasPortal = portal != field.buildings.end();
    if (!hasPortal && _range == Range::close)
        return std::nullopt;

    // The standard fixes this generator's output, but not that of its distributions.
    std::mt19937_64 random(_seed());
    // Yields 0 to gridSize - 1. The braces below fix the order of the draws, x before y, so a seed
    // gives the same cell everywhere.
    const auto draw = [&] { return static_cast<int32_t>(random() % Data::gridSize); };

    BattleVector2Int cell;
    bool near = false;
    for (int i = 0; i < mostDraws; ++i) {
        cell = {draw(), draw()};
        near = hasPortal && IsInRange(cell, *portal);
        if (near && !field.terrain.IsBlocked(cell))
            break;
    }
    // The portal is dereferenced only for the close range, which has already returned if there is
    // none.
    return near || _range == Range::loose ? cell : portal->footprint.first;
}

bool Wander::IsInRange(BattleVector2Int cell, const Building& portal) const {
    const float radius = portal.building->radius;
    // Measured in cells from the first cell of the footprint. With a radius of 9, close means less
    // than 3 away.
    return BattleVector2::Distance(portal.footprint.first, cell) < (_range == Range::close ? radius / 3 : radius);
}

} // namespace Velmor::Tarrowind::Sim
