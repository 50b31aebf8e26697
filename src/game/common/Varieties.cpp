/*
 * Finds the name for a kind and level by walking a table of level ranges from the top and taking
 * the first row that fits.
 */
#include "game/common/Varieties.h"

namespace Velmor::Tarrowind {

namespace {

using Data::BuildingID;

/// The looks of one kind that follow the row before, up to a level.
struct Variety {
    BuildingID id;
    // Inclusive. The range starts one above the previous row of the same kind, or at 1.
    int lastLevel;
    std::string_view name;
};

// Within a kind the rows must rise by level, or an earlier row would hide a later one.
constexpr Variety varieties[] = {
    {BuildingID::decoration, 2, "Flower Bed"},
    {BuildingID::decoration, 3, "Yellow Flower Bed"},
    {BuildingID::decoration, 6, "Garden Grass"},
    {BuildingID::decoration, 7, "Hedge"},
    {BuildingID::decoration, 8, "Well"},
    {BuildingID::obstacle, 9, "Rock"},
    {BuildingID::obstacle, 15, "Gloom Slime"},
    {BuildingID::obstacle, 17, "Gloom Grass"},
    {BuildingID::obstacle, 21, "Gloom Vines"},
    {BuildingID::obstacle2x2, 4, "Large Rock"},
    {BuildingID::obstacle2x2, 9, "Gloom Bunch"},
    {BuildingID::obstacle2x2, 11, "Large Gloom Grass"},
    {BuildingID::obstacle2x2, 14, "Large Gloom Vines"},
    {BuildingID::obstacle3x3, 3, "Ruines"},
    {BuildingID::obstacle3x3, 8, "Large Gloom Bunch"},
    {BuildingID::apartment, 5, "Apartments"},
    {BuildingID::decore_tree, 5, "Tree"},
};

} // namespace

std::optional<std::string_view> VarietyName(BuildingID id, int level) {
    // A decoration of level 5 fails the rows up to 2 and 3 and becomes "Garden Grass"; level 9 is
    // past its last row and has no name. Without the lower bound, level 0 would match a kind's
    // first row.
    for (const Variety& variety : varieties)
        if (variety.id == id && level >= 1 && level <= variety.lastLevel)
            return variety.name;
    return std::nullopt;
}

} // namespace Velmor::Tarrowind
