#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class Building;
class CampaignGrid;

/// Loads the campaign areas as they unlock, and keeps them as the syncs describe them.
class CampaignManager final : public Component {
public:
    static Ref<CampaignManager> Instance() { return _instance; }

    /// In the order in which they were loaded. A campaign number is an index into it.
    std::vector<Ref<CampaignGrid>> campaigns;

    /// Null for a number that is none.
    Ref<CampaignGrid> Area(int campaignNumber) const;
    /// The number of the area at a point of the world.
    std::optional<int> AreaAt(Vec2 position) const;
    Ref<Building> GetBuilding(int64_t id, int campaignNumber) const;
    std::vector<Ref<Building>> GetCampaignBuildings(int campaignNumber) const;
    /// The area loaded last.
    Ref<CampaignGrid> PositionCampaignGrid() const { return Area(static_cast<int>(campaigns.size()) - 1); }
    static void PlaceOnGrid(int x, int y, const Ref<CampaignGrid>& area, Building& building);
    static Data::List<Data::CampaignBuilding>
    GetCampaignNewBuildings(int campaignId, const Data::List<Data::CampaignBuilding>& records);
    /// How many of the records belong to a loaded area.
    int GetCampaignGloomfiends(const Data::List<Data::CampaignGloomfiend>& records) const;

    /// Does nothing: the areas lie beside the base, and are never hidden.
    void SetStatus(bool) {}

    /// Loads an area, unless it is there.
    void SyncCampaigns(int id, Vec2 position);
    /// An area that was cleared, as by an attack, is built anew and has its gloomfiends filed again.
    void SyncCampaignBuildings(const Data::List<Data::CampaignBuilding>& records);
    /// Builds one area anew, whatever it holds.
    void SyncCurrentCampaignBuildings(int campaignNumber, const Data::List<Data::CampaignBuilding>& records);
    void SyncCampaignGloomfiends(const Data::List<Data::CampaignGloomfiend>& records);
    void SyncCampaignMissions(bool forceUpdate = false);

private:
    void OnCreate() override;

    static inline Ref<CampaignManager> _instance;

    bool _syncGloomfiendCompleted = false;
};

} // namespace Velmor::Tarrowind
