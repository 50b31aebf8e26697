#pragma once

#include "engine/scene/Template.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class Building;
class CampaignGrid;

/// What it takes to make the actor of one kind of building.
struct BuildingPrefab {
    Template actor;
    /// The server's row for level 1.
    std::shared_ptr<Data::ServerBuilding> server;

    /// An actor with the row's footprint and an empty record, on this area or else at home. It is in no list yet.
    Ref<Building> Instantiate(Ref<CampaignGrid> area = nullptr) const;
    /// An actor that shows the record on this cell, and has joined its grid's `buildings`. A `scout` actor shows
    /// another player's building or a recorded one: it cannot be moved, and takes no part in the game at home.
    Ref<Building> Place(std::shared_ptr<Data::Building> record, Vec2i cell, Ref<CampaignGrid> area = nullptr,
                        bool scout = false) const;
};

/// None when the kind lacks a template or a server row.
std::optional<BuildingPrefab> GetBuildingPrefab(Data::BuildingID id);

} // namespace Velmor::Tarrowind
