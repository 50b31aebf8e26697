/*
 * Expands a compact table of building limits into one list per town hall level and answers
 * look-ups from it. The lists are built once, on first use, and every query goes through
 * FindAvailability, which checks the level. Callers of the look-ups get copies, and a building is
 * matched by its name, so the overload that takes an id translates it first.
 */
#include "data/Rules.h"

#include <algorithm>

namespace Velmor::Tarrowind::Data {

namespace {

// Raising this without adding a column to each row leaves the new level with zero counts, and so
// with no buildings.
constexpr int highestLimitedLevel = 5;

// An empty pair of braces in the table gives a count of 0, which means that the kind is not
// available at that level.
struct Limit {
    int count = 0;
    int maxLevel = 0;
};

// The first entry is for level 1, hence the level - 1 when it is read.
struct KindLimits {
    BuildingID id;
    Limit byLevel[highestLimitedLevel];
};

// clang-format off
constexpr KindLimits limits[] = {
    {BuildingID::commandcenter, {{1, 5}, { 1, 5}, { 1, 5}, { 1, 5}, {  1,  5}}},
    {BuildingID::workercabin,   {{6, 1}, { 6, 1}, { 6, 1}, { 6, 1}, {  6,  1}}},
    {BuildingID::mine,          {{1, 2}, { 2, 4}, { 3, 6}, { 4, 8}, {  5, 10}}},
    {BuildingID::powerplant,    {{1, 2}, { 2, 4}, { 3, 6}, { 4, 8}, {  5, 10}}},
    {BuildingID::vault,         {{1, 1}, { 1, 3}, { 2, 6}, { 2, 8}, {  2,  9}}},
    {BuildingID::battery,       {{1, 1}, { 1, 3}, { 2, 6}, { 2, 8}, {  2,  9}}},
    {BuildingID::camp,          {{1, 1}, { 1, 2}, { 2, 3}, { 2, 4}, {  3,  5}}},
    {BuildingID::barracks,      {{1, 3}, { 1, 4}, { 1, 5}, { 1, 6}, {  1,  7}}},
    {BuildingID::blaster,       {{2, 2}, { 2, 3}, { 2, 4}, { 2, 5}, {  3,  6}}},
    {BuildingID::spelllab,      {{    }, {     }, {     }, {     }, {  1,  1}}},
    {BuildingID::warforge,      {{    }, {     }, { 1, 1}, { 1, 2}, {  1,  3}}},
    {BuildingID::javelineer,    {{    }, { 1, 2}, { 1, 3}, { 2, 4}, {  3,  6}}},
    {BuildingID::rustguard,     {{    }, {     }, { 2, 2}, { 2, 2}, {  4,  3}}},
    {BuildingID::wall,          {{    }, {25, 2}, {50, 3}, {75, 4}, {100,  5}}},
    {BuildingID::nuke,          {{    }, {     }, { 1, 1}, { 1, 2}, {  1,  3}}},
    {BuildingID::portal,        {{1, 1}, { 1, 1}, { 1, 1}, { 1, 1}, {  1,  1}}},
    {BuildingID::decoration,    {{    }, {20, 8}, {20, 8}, {20, 8}, { 20,  8}}},
    {BuildingID::apartment,     {{    }, { 5, 1}, { 5, 1}, { 5, 1}, {  5,  1}}},
    {BuildingID::decore_tree,   {{    }, {20, 5}, {20, 5}, {20, 5}, { 20,  5}}},
};
// clang-format on

BuildingAvailability AvailabilityAt(int level) {
    std::vector<BuildingCount> buildings;
    for (const auto& [id, byLevel] : limits)
        if (const Limit limit = byLevel[level - 1]; limit.count > 0)
            buildings.push_back({NameOf(id), limit.count, limit.maxLevel});
    return {level, std::move(buildings)};
}

// Null below 0 and above 5. The level serves as the index because the table starts with an entry
// for level 0.
const BuildingAvailability* FindAvailability(int level) {
    return level >= 0 && level <= highestLimitedLevel ? &buildingAvailability()[level] : nullptr;
}

} // namespace

const std::vector<BuildingAvailability>& buildingAvailability() {
    // A function-local static is initialised once even when several threads arrive together, and
    // it is never changed afterwards, so pointers into it stay valid.
    static const auto table = [] {
        std::vector<BuildingAvailability> levels{{.level = 0}};
        for (int level = 1; level <= highestLimitedLevel; ++level)
            levels.push_back(AvailabilityAt(level));
        return levels;
    }();
    return table;
}

std::optional<BuildingAvailability> GetTownHallLimits(int targetTownHallLevel) {
    const auto* availability = FindAvailability(targetTownHallLevel);
    return availability ? std::optional(*availability) : std::nullopt;
}

std::optional<BuildingCount> GetBuildingLimits(int townHallLevel, std::string_view globalID) {
    const auto* availability = FindAvailability(townHallLevel);
    // The entry for level 0 is made without a building list, so it gives nothing here, although
    // GetTownHallLimits does return that entry.
    if (!availability || !availability->buildings)
        return std::nullopt;
    const auto found = std::ranges::find(*availability->buildings, globalID, &BuildingCount::id);
    return found != availability->buildings->end() ? std::optional(*found) : std::nullopt;
}

std::optional<BuildingCount> GetBuildingLimits(int townHallLevel, BuildingID id) {
    return GetBuildingLimits(townHallLevel, NameOf(id));
}

} // namespace Velmor::Tarrowind::Data
