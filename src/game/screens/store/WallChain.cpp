#include "game/screens/store/WallChain.h"

namespace Velmor::Tarrowind {

namespace {

/// The first free place of `neighbour`'s size beside `wall`: straight on from the neighbour, or round either corner.
std::optional<Vec2i> Beyond(Vec2i wall, const Footprint& neighbour, const WallChain::IsFree& isFree) {
    const Vec2i ahead = wall - neighbour.first();
    if (std::abs(ahead.x) + std::abs(ahead.y) != 1)
        return std::nullopt;
    const Vec2i aside(std::abs(ahead.y), std::abs(ahead.x));
    for (const Vec2i cell : {wall + ahead, wall + aside, wall - aside})
        if (isFree({cell.x, cell.y, neighbour.columns, neighbour.rows}))
            return cell;
    return std::nullopt;
}

} // namespace

Vec2i WallChain::Continue(Vec2i wall, std::span<const Footprint> standing, const IsFree& isFree) {
    if (const auto previous = std::exchange(_previous, wall))
        if (const auto cell = Beyond(wall, {previous->x, previous->y}, isFree))
            return *cell;
    for (const Footprint& neighbour : standing)
        if (const auto cell = Beyond(wall, neighbour, isFree))
            return *cell;
    return wall + Vec2i(1, 0);
}

} // namespace Velmor::Tarrowind
