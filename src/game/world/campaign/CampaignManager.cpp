/*
 * Holds the loaded campaign areas and hands each one its share of the server's records. Events
 * drive it: an unlock loads an area, the building sync fills it, the gloomfiend sync populates it,
 * and the mission sync works out its goals. A flag links the middle two: gloomfiends are filed
 * once and then ignored until an area's buildings are built anew, so the buildings have to be
 * synced first.
 */
#include "game/world/campaign/CampaignManager.h"

#include "engine/scene/Fields.h"
#include "game/common/Player.h"
#include "game/world/building/Building.h"
#include "game/world/campaign/CampaignGrid.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(CampaignManager);

namespace {

constexpr float gloomsPerCell = 0.17f;
constexpr int housesPerArea = 4;

// The glooms are a share of the cells, rounded down: a 10 by 15 grid gives 25.5 and so 25.
Data::CampaignMissions MissionsOf(const Data::ServerCampaign& campaign, Vec2i gridSize) {
    return {.campaignId = static_cast<int>(campaign.id),
            .totalEnemies =
                campaign.campaignBoss + campaign.prowlerCount + campaign.drebblerCount + campaign.fungulsCount,
            .totalGlooms = static_cast<int>(static_cast<float>(gridSize.x * gridSize.y) * gloomsPerCell),
            .totalGloomBuildings = housesPerArea,
            .appartmentsRequired = campaign.appartments_req,
            .treesRequired = campaign.tree_req,
            .decoreRequired = campaign.decore_req,
            .powerPlantRequired = campaign.powerplant_req};
}

} // namespace

void CampaignManager::OnCreate() {
    _instance = this;
    PlayerEvents& events = Player::events;
    events.campaignUnlocked.Subscribe(this, [this](const Data::ServerCampaign& campaign) {
        SyncCampaigns(static_cast<int>(campaign.id), Vec2(campaign.x_pos, campaign.y_pos));
    });
    events.campaignBuildingsSynced.Subscribe(this, &CampaignManager::SyncCampaignBuildings);
    events.campaignGloomfiendsSynced.Subscribe(this, &CampaignManager::SyncCampaignGloomfiends);
    // The lambda leaves forceUpdate at its default, so the event fills only areas whose missions
    // are still blank.
    events.campaignMissionsSynced.Subscribe(this, [this] { SyncCampaignMissions(); });
}

Ref<CampaignGrid> CampaignManager::Area(int campaignNumber) const {
    // The size is compared as a signed number, so PositionCampaignGrid can pass -1 for an empty
    // list and get null.
    return campaignNumber >= 0 && campaignNumber < std::ssize(campaigns) ? campaigns[campaignNumber] : nullptr;
}

std::optional<int> CampaignManager::AreaAt(Vec2 position) const {
    for (int number = 0; number < std::ssize(campaigns); ++number) {
        const CampaignGrid& area = *campaigns[number];
        // The footprint spans the area's cells from 0, 0. If areas overlap, the one loaded first
        // wins.
        if (Footprint{0, 0, area.gridSize.x, area.gridSize.y}.Contains(area.WorldToCell(position)))
            return number;
    }
    return std::nullopt;
}

Ref<Building> CampaignManager::GetBuilding(int64_t id, int campaignNumber) const {
    const Ref<CampaignGrid> area = Area(campaignNumber);
    return area ? area->GetBuilding(id) : nullptr;
}

std::vector<Ref<Building>> CampaignManager::GetCampaignBuildings(int campaignNumber) const {
    const Ref<CampaignGrid> area = Area(campaignNumber);
    return area ? area->buildings : std::vector<Ref<Building>>();
}

void CampaignManager::PlaceOnGrid(int x, int y, const Ref<CampaignGrid>& area, Building& building) {
    building.campaignGrid = area;
    building.PlacedOnGrid(x, y, true);
}

Data::List<Data::CampaignBuilding>
CampaignManager::GetCampaignNewBuildings(int campaignId, const Data::List<Data::CampaignBuilding>& records) {
    Data::List<Data::CampaignBuilding> own;
    std::ranges::copy_if(records, std::back_inserter(own),
                         [=](const auto& record) { return record->campaign_id == campaignId; });
    return own;
}

int CampaignManager::GetCampaignGloomfiends(const Data::List<Data::CampaignGloomfiend>& records) const {
    ptrdiff_t count = 0;
    for (const Ref<CampaignGrid>& area : campaigns)
        count += std::ranges::count(records, area->id, &Data::CampaignGloomfiend::campaign_id);
    return static_cast<int>(count);
}

void CampaignManager::SyncCampaigns(int id, Vec2 position) {
    // A repeated unlock ends here, so an area keeps its single entry and its number.
    if (std::ranges::count(campaigns, id, &CampaignGrid::id) > 0)
        return;
    const std::string path = fmt::format("Campaigns/Campaign_{}", id);
    // On failure nothing is added, so a later unlock with the same id tries again.
    if (const Template area = Template::Find(path))
        campaigns.push_back(area.Instantiate<CampaignGrid>(nullptr, position));
    else
        spdlog::info("Failed to load from resources: {}", path);
}

void CampaignManager::SyncCampaignBuildings(const Data::List<Data::CampaignBuilding>& records) {
    for (const Ref<CampaignGrid>& area : campaigns) {
        // This has to be asked before SyncBuildings, which fills the area.
        if (area->buildings.empty())
            _syncGloomfiendCompleted = false;
        area->SyncBuildings(GetCampaignNewBuildings(area->id, records));
    }
}

void CampaignManager::SyncCurrentCampaignBuildings(int campaignNumber,
                                                   const Data::List<Data::CampaignBuilding>& records) {
    if (const Ref<CampaignGrid> area = Area(campaignNumber)) {
        // Clearing first lets SyncBuildings find the area empty, so that it also drops the old
        // records and creates everything afresh.
        area->Clear();
        area->SyncBuildings(GetCampaignNewBuildings(area->id, records));
        _syncGloomfiendCompleted = false;
    }
}

void CampaignManager::SyncCampaignGloomfiends(const Data::List<Data::CampaignGloomfiend>& records) {
    if (std::exchange(_syncGloomfiendCompleted, true))
        return;
    // The count spans all loaded areas: with 40 gloomfiends in total, each is worth 0.025. The
    // division below runs only for a record that matches an area, so the count is at least 1
    // there.
    const int count = GetCampaignGloomfiends(records);
    for (const Ref<CampaignGrid>& area : campaigns) {
        area->gloomfiends.clear();
        for (const auto& record : records)
            if (record->campaign_id == area->id)
                area->AddCampaignGloomfiend(*record, 1.0 / count);
    }
}

void CampaignManager::SyncCampaignMissions(bool forceUpdate) {
    const auto& listed = Player::instanse()->initializationData->campaigns;
    for (const Ref<CampaignGrid>& area : campaigns) {
        const auto campaign = std::ranges::find(listed, area->id, &Data::ServerCampaign::id);
        // A campaignId of 0 marks missions that are not filled in yet. An area that is not listed
        // keeps what it has.
        if (campaign != listed.end() && (forceUpdate || area->campaignMissions.campaignId == 0))
            area->campaignMissions = MissionsOf(**campaign, area->gridSize);
    }
}

} // namespace Velmor::Tarrowind
