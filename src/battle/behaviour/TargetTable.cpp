#include "battle/behaviour/TargetTable.h"

#include <algorithm>
#include <tuple>

namespace Velmor::Tarrowind::Sim {

TargetTable::TargetTable(const Field& field, const Mover& mover) {
    using Priority = Data::TargetPriority;
    const Priority priority = mover.stats.priority;
    if (priority < Priority::all || priority > Priority::walls)
        return;

    const auto groupOf = [&](Data::BuildingID id) {
        if (IsResourceBuilding(id))
            return Group::resource;
        const bool isDefence = IsDefenceBuilding(id) && (id != Data::BuildingID::bunker || field.rules.bunkerIsDefence);
        return isDefence ? Group::defence : Group::other;
    };
    _entries.reserve(field.standingTargets().size());
    for (const int32_t index : field.standingTargets()) {
        const Building& building = field.buildings[index];
        const float distance = Distance(building.worldCenterPosition, mover.position);
        _entries.push_back({groupOf(building.building->id), index, distance});
    }

    if (priority != Priority::defenses && priority != Priority::resources)
        return;
    const Group favourite = priority == Priority::defenses ? Group::defence : Group::resource;
    if (std::ranges::find(_entries, favourite, &Entry::group) != _entries.end())
        std::erase_if(_entries, [&](const Entry& entry) { return entry.group != favourite; });
}

int32_t TargetTable::Nearest() const {
    const auto nearerOrLater = [](const Entry& a, const Entry& b) {
        return std::tie(a.distance, b.group, b.building) < std::tie(b.distance, a.group, a.building);
    };
    return std::ranges::min(_entries, nearerOrLater).building;
}

std::vector<int32_t> TargetTable::NearestFirst() const {
    std::vector<Entry> sorted = _entries;
    std::ranges::sort(sorted, {},
                      [](const Entry& entry) { return std::tuple(entry.distance, entry.group, entry.building); });
    std::vector<int32_t> buildings(sorted.size());
    std::ranges::transform(sorted, buildings.begin(), &Entry::building);
    return buildings;
}

} // namespace Velmor::Tarrowind::Sim
