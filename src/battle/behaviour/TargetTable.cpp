/*
 * Sorts the standing buildings into three lists and notes how far each is from the mover, then
 * hands out the list that suits a priority. Distances are measured once, on construction, so a
 * table describes the mover's position at that moment.
 */
#include "battle/behaviour/TargetTable.h"

namespace Velmor::Tarrowind::Sim {

TargetTable::TargetTable(const Field& field, const Mover& mover) {
    const auto listOf = [&](Data::BuildingID id) -> Targets& {
        if (IsResourceBuilding(id))
            return resourceTargets;
        // A bunker is listed as a defence only if the field's rules say so, and otherwise lands
        // among the others.
        const bool isDefence = IsDefenceBuilding(id) && (id != Data::BuildingID::bunker || field.rules.bunkerIsDefence);
        return isDefence ? defenceTargets : otherTargets;
    };
    for (Targets* list : {&resourceTargets, &defenceTargets, &otherTargets})
        list->reserve(field.standingTargets().size());
    for (const int32_t index : field.standingTargets()) {
        const Building& building = field.buildings[index];
        listOf(building.building->id).push_back({index, Distance(building.worldCenterPosition, mover.position)});
    }
}

Targets TargetTable::GetAllTargets() const {
    Targets all;
    all.reserve(otherTargets.size() + resourceTargets.size() + defenceTargets.size());
    // Keep this order: a stable sort by distance, as in Router::GetPathToWall, leaves equally
    // distant buildings in it.
    for (const Targets* list : {&otherTargets, &resourceTargets, &defenceTargets})
        all.insert(all.end(), list->begin(), list->end());
    return all;
}

Targets TargetTable::For(Data::TargetPriority priority) const {
    using enum Data::TargetPriority;
    switch (priority) {
    case defenses: return defenceTargets.empty() ? GetAllTargets() : defenceTargets;
    case resources: return resourceTargets.empty() ? GetAllTargets() : resourceTargets;
    case all:
    // Walls are not in the table, so this priority gets the same list as all.
    case walls: return GetAllTargets();
    default: return {};
    }
}

} // namespace Velmor::Tarrowind::Sim
