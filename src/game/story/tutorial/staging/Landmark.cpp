#include "engine/scene/Fields.h"
#include "game/world/building/Building.h"
#include "game/world/campaign/CampaignGrid.h"
#include "game/world/campaign/CampaignManager.h"
#include "game/world/grid/BuildGrid.h"

namespace Velmor::Tarrowind {
namespace {

/// Moves its object onto a building as it is shown, so that a timeline plays wherever that building stands.
class Landmark final : public Component {
    void Describe(Fields& fields) override { fields.Add(FIELDS(_building, _area)); }

    void OnEnable() override {
        const IsoGrid* grid = BuildGrid::instanse().get();
        if (const Ref<CampaignGrid> area = _area ? CampaignManager::Instance()->Area(*_area) : nullptr)
            grid = area.get();
        const Ref<Building> building = grid->getBuilding(_building);
        object().SetWorldPosition(building ? building->center() : grid->CellToWorld(Vec2(grid->gridSize) / 2.f));
    }

    Data::BuildingID _building{};
    /// The number of a campaign area; without one, the base.
    std::optional<int> _area;
};

REGISTER_COMPONENT(Landmark);

} // namespace
} // namespace Velmor::Tarrowind
