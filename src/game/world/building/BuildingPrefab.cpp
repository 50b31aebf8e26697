/*
 * Turns a building's kind into an actor in the scene: the lookup pairs a template with its server
 * row, and placing adds a record and a cell to the bare actor.
 */
#include "game/world/building/BuildingPrefab.h"

#include "data/Rules.h"
#include "game/common/Player.h"
#include "game/world/building/Building.h"
#include "game/world/campaign/CampaignGrid.h"

namespace Velmor::Tarrowind {

Ref<Building> BuildingPrefab::Instantiate(Ref<CampaignGrid> area) const {
    const Ref<Building> building = actor.Instantiate<Building>();
    building->campaignGrid = std::move(area);
    // A row's size is held between 0 and `Data::gridSize`, whatever the server sends.
    building->_footprint.columns = std::clamp(server->columns, 0, Data::gridSize);
    building->_footprint.rows = std::clamp(server->rows, 0, Data::gridSize);
    return building;
}

Ref<Building> BuildingPrefab::Place(std::shared_ptr<Data::Building> record, Vec2i cell, Ref<CampaignGrid> area,
                                    bool scout) const {
    const Ref<Building> building = Instantiate(std::move(area));
    building->scout = scout;
    // Read before the move below, which leaves `record` null.
    building->databaseID = record->databaseID;
    building->_data = std::move(record);
    building->MarkSynced();
    building->grid().buildings.push_back(building);
    building->PlacedOnGrid(cell.x, cell.y, true);
    return building;
}

std::optional<BuildingPrefab> GetBuildingPrefab(Data::BuildingID id) {
    auto server = Player::instanse()->GetServerBuilding(id, 1);
    // Without a server row the template is not even looked up, and the empty one leads to
    // `nullopt`.
    const Template actor = server ? Template::Find("buildings/" + Data::NameOf(id)) : Template();
    if (!actor)
        return std::nullopt;
    return BuildingPrefab{actor, std::move(server)};
}

} // namespace Velmor::Tarrowind
