#pragma once

#include "data/PlayerRecords.h"
#include "game/world/campaign/BuildingWithGloomfiends.h"
#include "game/world/grid/IsoGrid.h"

namespace Velmor::Tarrowind {

class CloudCover;

/// A campaign area beside the base: its buildings, its gloomfiends and its missions.
class CampaignGrid final : public IsoGrid {
public:
    /// The server's id of the campaign.
    int id = 0;
    /// The level of the command center at which the clouds go.
    int UnlockAtCCL = 0;

    /// The records of the synced buildings. They stay through `Clear`, for an attack to build on.
    Data::List<Data::Building> dataBuildings;
    Data::List<Data::GloomFiend> gloomfiends;
    std::vector<Tarrowind::BuildingWithGloomfiends> BuildingWithGloomfiends;

    /// All 0 until the first sync that sees the area has ended.
    Data::CampaignMissions campaignMissions;
    bool gloomfiendsKilled = false;
    bool gloomsCleared = false;
    bool powerPlantInstalled = false;
    bool allMissionsCompleted = false;

    /// The middle of the area, in the world.
    Vec2 center() const { return CellToWorld(Vec2(gridSize) / 2.f); }

    /// Lets the clouds go, if the command center is high enough by now.
    void RevealArea();
    bool clouded() const { return _clouded; }

    /// Brings the actors in line with the area's own records.
    void SyncBuildings(const Data::List<Data::CampaignBuilding>& records);
    /// The record is the server's of a building that was placed on this area and waits for it.
    bool IsRecordOf(const Data::CampaignBuilding& record, const Building& placed) const;
    /// `share` is what its death adds to the progress of an attack.
    void AddCampaignGloomfiend(const Data::CampaignGloomfiend& record, double share);

    void Describe(Fields& fields) override;

private:
    void Start() override;

    void CreateNewBuilding(const std::shared_ptr<Data::CampaignBuilding>& record);

    Ref<CloudCover> _clouds;
    bool _clouded = true;
};

} // namespace Velmor::Tarrowind
