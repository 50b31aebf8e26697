/*
 * Keeps one campaign area's actors in step with the server's records. A sync updates or destroys
 * the buildings that stand, then creates those that the records have beyond them. Gloomfiends are
 * added separately and also filed under the houses of their level, so the houses have to exist by
 * then. After the area has been emptied, the old records remain until the next sync drops them.
 * The clouds are a separate matter, decided at Start and lifted once.
 */
#include "game/world/campaign/CampaignGrid.h"

#include "data/BuildingKinds.h"
#include "engine/scene/Fields.h"
#include "game/common/Player.h"
#include "game/world/building/Building.h"
#include "game/world/building/BuildingPrefab.h"
#include "game/world/campaign/CloudCover.h"
#include "game/world/grid/BuildGrid.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(CampaignGrid);

namespace {

/// The records carry the end of a clearing but not its length.
constexpr int clearingSeconds = 10;

/// The level of the houses that a kind lives in.
std::optional<int> HouseLevelOf(Data::GloomFiendID kind) {
    switch (kind) {
    case Data::GloomFiendID::funguls: return 1;
    case Data::GloomFiendID::drebbler: return 2;
    case Data::GloomFiendID::prowler: return 3;
    case Data::GloomFiendID::campaignBoss: return 4;
    // An empty level equals no house's level, so the other kinds are put in no house.
    default: return std::nullopt;
    }
}

Data::GloomFiend GetGloomfiend(const Data::CampaignGloomfiend& record, double share) {
    Data::ServerGloomFiend rules;
    // Going backwards without stopping lets the first matching row win. With no match, the stats
    // keep the defaults of an empty row.
    for (const auto& row : Player::instanse()->initializationData->serverGloomFiends | std::views::reverse)
        if (row->global_id == record.global_id && row->level == record.level)
            rules = *row;
    return {.id = record.id,
            .globalID = record.global_id,
            .level = record.level,
            .health = rules.health,
            .moveSpeed = rules.moveSpeed,
            .projectileSpeed = rules.projectileSpeed,
            .attackSpeed = rules.attackSpeed,
            .attackRange = rules.attackRange,
            .damage = rules.damage,
            .splashRange = rules.splashRange,
            .priority = rules.priority,
            .movement = rules.movement,
            .priorityMultiplier = rules.priorityMultiplier,
            .percentage = share};
}

void CopyTimer(const Data::CampaignBuilding& from, Data::Building& to) {
    to.isConstructing = from.is_constructing != 0;
    to.constructionTime = from.construction_time;
}

void RefreshBuildings(Building& building) {
    building.CreateWidgets();
    // A cleared obstacle keeps its look until it goes.
    building.AdjustUI(!IsObstacle(building.id));
}

} // namespace

void CampaignGrid::Describe(Fields& fields) {
    fields.Add(FIELDS(id, gridSize, UnlockAtCCL, _clouds));
}

void CampaignGrid::Start() {
    _clouded = Player::instanse()->commandcenterLevel() < UnlockAtCCL;
    SetActive(_clouds, _clouded);
}

void CampaignGrid::RevealArea() {
    if (_clouded && Player::instanse()->commandcenterLevel() >= UnlockAtCCL) {
        _clouded = false;
        _clouds->Disperse();
    }
}

void CampaignGrid::SyncBuildings(const Data::List<Data::CampaignBuilding>& records) {
    if (buildings.empty()) {
        dataBuildings.clear();
        BuildingWithGloomfiends.clear();
    }

    // The loop runs over a copy, so destroying a building may change the list without upsetting
    // the iteration.
    for (const Ref<Building>& building : std::vector(buildings)) {
        const auto record = std::ranges::find(records, building->databaseID, &Data::CampaignBuilding::id);
        if (record == records.end()) {
            std::erase(dataBuildings, building->data());
            Destroy(building);
            continue;
        }
        // A building that already stands takes over only its timer from the record; its level and
        // cell are not read again.
        CopyTimer(**record, *building->data());
        building->data()->buildTime = clearingSeconds;
        RefreshBuildings(*building);
    }

    for (const auto& record : records)
        if (!GetBuilding(record->id))
            CreateNewBuilding(record);
}

// The placed building is not matched by database id, so the area, the kind and the first cell
// together have to identify it.
bool CampaignGrid::IsRecordOf(const Data::CampaignBuilding& record, const Building& placed) const {
    return placed.campaignGrid == this && record.campaign_id == id && placed.id == record.global_id &&
           placed.footprint().first() == Vec2i(record.x_pos, record.y_pos);
}

void CampaignGrid::CreateNewBuilding(const std::shared_ptr<Data::CampaignBuilding>& record) {
    // A kind without a prefab is skipped and leaves no entry in dataBuildings.
    const auto prefab = GetBuildingPrefab(record->global_id);
    if (!prefab)
        return;
    // The building that was waiting for this record gives way to the one made from it, and goes
    // before the new one is placed on the same cell.
    for (const Ref<Building>& placed : std::vector(BuildGrid::instanse()->unidentifiedBuildings))
        if (IsRecordOf(*record, *placed))
            Destroy(placed);

    const Vec2i cell(record->x_pos, record->y_pos);
    const auto data = std::make_shared<Data::Building>(Data::Building{.id = record->global_id,
                                                                      .level = record->level,
                                                                      .databaseID = record->id,
                                                                      .x = cell.x,
                                                                      .y = cell.y,
                                                                      .columns = prefab->server->columns,
                                                                      .rows = prefab->server->rows,
                                                                      .radius = static_cast<float>(record->radius),
                                                                      .buildTime = prefab->server->buildTime});
    CopyTimer(*record, *data);
    dataBuildings.push_back(data);
    // The house starts with no gloomfiends; AddCampaignGloomfiend fills it later.
    if (record->global_id == Data::BuildingID::gloomfiendhouse)
        BuildingWithGloomfiends.push_back({record->id, record, {}});

    RefreshBuildings(*prefab->Place(data, cell, this));
}

void CampaignGrid::AddCampaignGloomfiend(const Data::CampaignGloomfiend& record, double share) {
    const Data::GloomFiend gloomfiend = GetGloomfiend(record, share);
    gloomfiends.push_back(std::make_shared<Data::GloomFiend>(gloomfiend));
    // Each empty house of the level gets its own copy. With two empty level 2 houses, the first
    // drebbler goes into both, and a second one only into gloomfiends.
    for (auto& house : BuildingWithGloomfiends)
        if (house.gloomFiends.empty() && house.campaignBuilding->level == HouseLevelOf(record.global_id))
            house.gloomFiends.push_back(std::make_shared<Data::GloomFiend>(gloomfiend));
}

} // namespace Velmor::Tarrowind
