/*
 * Owns the list of builders and matches them to buildings. Assign sets the flag on both sides at
 * once, and Builder::Release clears both, so a building has one builder at most through this path.
 * The other calls look up the builder by its building and pass the event on. They do nothing when
 * no builder matches.
 */
#include "game/world/walkers/BuilderManager.h"

#include "engine/scene/Fields.h"
#include "game/world/building/Building.h"
#include "game/world/walkers/Builder.h"

#include <algorithm>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(BuilderManager);

void BuilderManager::Describe(Fields& fields) {
    fields.Add(FIELDS(_builders));
}

void BuilderManager::addBuilder() {
    currentBuilders.push_back(_builders.Instantiate<Builder>(&object()));
}

void BuilderManager::instantiateAllBuilders(int workers) {
    // The old builders go first, so calling this again does not add to them.
    clearBuilders();
    for (int i = 0; i < workers; ++i)
        addBuilder();
}

void BuilderManager::clearBuilders() {
    DestroyAll(currentBuilders);
}

// Takes the first free builder in the list. Returns null, and changes nothing, if the building
// already has one or all are busy.
Ref<Builder> BuilderManager::Assign(Building& building) {
    const auto free = std::ranges::find(currentBuilders, false, &Builder::builderAssigned);
    if (building.builderAssigned || free == currentBuilders.end())
        return nullptr;
    building.builderAssigned = (*free)->builderAssigned = true;
    (*free)->targetBuilding = &building;
    return *free;
}

Ref<Builder> BuilderManager::BuilderOf(const Building& building) const {
    // The idle builder of a cabin has it for a target too.
    const auto match = std::ranges::find_if(currentBuilders, [&](const Ref<Builder>& builder) {
        return builder->builderAssigned && builder->targetBuilding == &building;
    });
    return match == currentBuilders.end() ? nullptr : *match;
}

void BuilderManager::setBuilderForBuildinginConstruction(Building& building) {
    // False: the building has not moved, so a builder at home starts from its cabin.
    if (const auto builder = Assign(building))
        builder->getConstructBuilding(false);
}

void BuilderManager::setBuilderForBuildinginAlreadyConstruction(Building& building) {
    if (const auto builder = Assign(building)) {
        // It must stand at the building first, because ConstructionStarted walks to the first
        // point from wherever the builder is.
        builder->object().SetWorldPosition(building.position());
        builder->ConstructionStarted();
    }
}

void BuilderManager::buildingPositionChange(Building& building) {
    // True makes the builder turn towards the new place from where it stands now.
    if (const auto builder = BuilderOf(building))
        builder->getConstructBuilding(true);
}

void BuilderManager::constructionCompleted(Building& building) {
    if (const auto builder = BuilderOf(building))
        builder->Release();
}

void BuilderManager::Attack() {
    for (const auto& builder : currentBuilders)
        builder->Attack();
}

} // namespace Velmor::Tarrowind
