/*
 * Keeps the home base's buildings in two lists: those with a server id, and the unidentified ones
 * that were placed here and wait for a sync to name them. `Identify` moves a building from the
 * second list to the first, and placement and walking checks consult both. `OnCreate` publishes
 * the single instance, sets up the pathfinder and routes the server's answers to the buildings
 * concerned. Instant builds are applied at once and queued, so that a refusal can be undone. The
 * rest answers questions about cells, paths, worker cabins and portals.
 */
#include "game/world/grid/BuildGrid.h"

#include "battle/field/Path.h"
#include "battle/search/AStarSearch.h"
#include "battle/search/Grid.h"
#include "battle/search/Vector2Int.h"
#include "data/BuildingKinds.h"
#include "data/Rules.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "game/common/Player.h"
#include "game/common/Send.h"
#include "game/world/actors/Hero.h"
#include "game/world/building/Collector.h"
#include "game/world/building/Construction.h"
#include "game/world/building/Relocation.h"
#include "game/world/obstacles/ObstacleBuildingManager.h"
#include "game/world/walkers/AStarPathfinder.h"
#include "game/world/walkers/Builder.h"
#include "protocol/BaseMessages.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(BuildGrid);

namespace {

constexpr size_t emptyCellsWanted = 10;

// Measured between first cells, not centres, and the edge counts: a cell 3 columns and 4 rows away
// is in range of a radius of 5.
bool InRange(const Building& portal, Vec2i cell) {
    return glm::distance(Vec2(cell), Vec2(portal.footprint().first())) <= portal.data()->radius;
}

NodeState StateUnder(const Building& building) {
    return building.id == Data::BuildingID::wall ? NodeState::isJumpable : NodeState::isNotWalkable;
}

} // namespace

void BuildGrid::Describe(Fields& fields) {
    // Bound by reference, so that the fields refer to the members of `cameraBounds` and not to
    // copies.
    auto& [right, left, up, down] = cameraBounds;
    fields.Add(FIELDS(right, left, up, down));
}

void BuildGrid::OnCreate() {
    _instance = this;
    // Must come before `InitializeAStarGrid`, which takes the pathfinder's size from it.
    gridSize = Vec2i(Data::gridSize);
    InitializeAStarGrid();

    // The building is looked up again when the answer arrives, as it may be gone by then; the
    // answer is then dropped. An empty cell tells the relocation that the move was refused.
    Player::Answered<Answer::Replace>().Subscribe(this, [this](const Answer::Replace& answer) {
        if (const Ref<Building> building = GetBuilding(answer.databaseID))
            building->relocation().Answered(answer.status == Answer::success ? std::optional(Vec2i(answer.x, answer.y))
                                                                             : std::nullopt);
    });
    Player::Answered<Answer::Collect>().Subscribe(this, [this](const Answer::Collect& answer) {
        if (const Ref<Building> building = GetBuilding(answer.databaseID); building && building->collector())
            building->collector()->Collected(answer.amount);
    });
    Player::Answered<Answer::InstantBuild>().Subscribe(
        this, [this](const Answer::InstantBuild& answer) { InstantBuildAnswered(answer.status == Answer::success); });
}

// Queues the record rather than the actor, so a refusal can be undone without looking up a
// building that may have been destroyed meanwhile. Each request must add exactly one entry, since
// answers are matched to entries by order alone.
void BuildGrid::InstantBuild(Building& building) {
    building.construction().Finish();
    _unansweredFinishes.push_back(building.data());
    Send(Request::InstantBuild{building.databaseID});
}

void BuildGrid::InstantBuildAnswered(bool accepted) {
    if (_unansweredFinishes.empty())
        return;
    // The oldest entry belongs to this answer. It leaves the queue whether accepted or refused;
    // otherwise every later answer would be applied to the wrong record.
    const auto record = _unansweredFinishes.front();
    _unansweredFinishes.erase(_unansweredFinishes.begin());
    if (accepted)
        return;
    // No sync would do this: a record under construction cannot undo a level.
    --record->level;
    record->isConstructing = true;
    Player::instanse()->RushSyncRequest();
}

void BuildGrid::WorldToCell(Vec2 position, AStarPathfinding::Vector2Int& cell) const {
    const Vec2i found = WorldToCell(position);
    cell = {found.x, found.y};
}

// Matches by kind and first cell, as these buildings have no id to go by. One with a positive id,
// or one that waits on a campaign area, is passed over.
Ref<Building> BuildGrid::GetBuilding(Data::BuildingID id, int x, int y) const {
    for (const Ref<Building>& building : unidentifiedBuildings)
        if (!building->campaignGrid && building->databaseID <= 0 && building->id == id &&
            building->footprint().first() == Vec2i(x, y))
            return building;
    return nullptr;
}

std::optional<Vec2> BuildGrid::getBuildingPosition(Data::BuildingID id) const {
    const Ref<Building> building = getBuilding(id);
    return building ? std::optional(building->position()) : std::nullopt;
}

void BuildGrid::AddUnidentifiedBuilding(Ref<Building> building) {
    unidentifiedBuildings.push_back(std::move(building));
}

void BuildGrid::RemoveUnidentifiedBuilding(const Building& building) {
    std::erase(unidentifiedBuildings, &building);
}

// The id is tried first, so a building that is already known is not matched by place again. A
// building found by place changes lists and takes the record's id, so the next sync finds it by
// that id. The local `Ref` keeps hold of it between the two lists.
Ref<Building> BuildGrid::Identify(const Data::Building& record, Vec2i cell) {
    if (Ref<Building> known = GetBuilding(record.databaseID))
        return known;
    Ref<Building> building = GetBuilding(record.id, cell.x, cell.y);
    if (building) {
        RemoveUnidentifiedBuilding(*building);
        building->databaseID = record.databaseID;
        buildings.push_back(building);
    }
    return building;
}

void BuildGrid::Clear() {
    // Builders and heroes are reached through their buildings, so they must go before the base
    // class destroys those.
    for (const Ref<Building>& building : buildings) {
        Destroy(building->currentHero);
        Destroy(building->currentBuilder);
    }
    IsoGrid::Clear();
    DestroyAll(unidentifiedBuildings);
}

void BuildGrid::Forget(const Building& building) {
    IsoGrid::Forget(building);
    RemoveUnidentifiedBuilding(building);
}

void BuildGrid::RefreshBuildings() {
    // Copies, as the tutorial may react to what a building reports.
    for (const auto& list : {buildings, unidentifiedBuildings})
        for (const Ref<Building>& building : list)
            if (building)
                building->AdjustUI(true);
}

// A null `ignored` equals no entry, so then nothing is left out.
Ref<Building> BuildGrid::UnidentifiedOn(const Footprint& footprint, const Building* ignored) const {
    for (const Ref<Building>& building : unidentifiedBuildings)
        if (building != ignored && !building->campaignGrid && building->footprint().Overlaps(footprint))
            return building;
    return nullptr;
}

// The cheap bounds and overlap tests run first, so the obstacle manager is asked only about
// footprints that lie on the grid. It takes rows before columns, the reverse of the order in
// `Footprint`.
bool BuildGrid::CanPlace(const Footprint& footprint, const Building* ignored) const {
    return IsoGrid::CanPlace(footprint, ignored) && !UnidentifiedOn(footprint, ignored) &&
           ObstacleBuildingManager::instance()->CanPlaceBuilding(footprint.x, footprint.y, footprint.rows,
                                                                 footprint.columns);
}

// The building itself is ignored, or its own cells would block it.
bool BuildGrid::CanPlaceBuilding(const Building& building) const {
    return CanPlace(building.footprint(), &building);
}

bool BuildGrid::CanPlaceBuildingOnCampaign(const IsoGrid& area, const Building& building) {
    return area.CanPlace(building.footprint(), &building);
}

void BuildGrid::InitializeAStarGrid() {
    // `{x, y}` makes a footprint of a single cell, as columns and rows default to 1.
    _pathFinder = std::make_shared<AStarPathfinder>(gridSize.x, gridSize.y, [this](int x, int y) {
        return CheckNodesAStar({x, y});
    });
}

// Anything that reaches over the edge is not walkable. Of the identified buildings, the first that
// overlaps and blocks walkers decides; only when there is none are the unidentified ones asked.
NodeState BuildGrid::CheckNodesAStar(const Footprint& footprint) const {
    if (!footprint.FitsIn(gridSize))
        return NodeState::isNotWalkable;
    for (const Ref<Building>& building : buildings)
        if (building->footprint().Overlaps(footprint) && BlocksWalkers(building->id))
            return StateUnder(*building);
    const Ref<Building> unidentified = UnidentifiedOn(footprint);
    return unidentified ? StateUnder(*unidentified) : NodeState::isWalkable;
}

// The bounds test must come first, as it keeps `GetNode` from being asked for a cell off the grid.
// The state is the one that the pathfinder's grid holds, and a wall that can be jumped counts as
// walkable.
bool BuildGrid::checkCellWalkable(int x, int y) const {
    return Footprint{x, y}.FitsIn(gridSize) && _pathFinder->grid.GetNode(x, y).nodeState != NodeState::isNotWalkable;
}

// Collects all the candidates before picking, so a crowded grid costs no repeated tries. The
// position is the bottom corner of the cell, not its middle.
Vec2 BuildGrid::GetRandomPositionOnGrid() const {
    std::vector<Vec2i> walkable;
    for (int x = 0; x < gridSize.x; ++x)
        for (int y = 0; y < gridSize.y; ++y)
            if (checkCellWalkable(x, y))
                walkable.emplace_back(x, y);
    return CellToWorld(walkable.empty() ? gridSize / 2 : Random::Pick(walkable));
}

// `end()` lies just beyond the building, so the loops stop short of it: a building 2 columns wide
// at x = 3 adds cells 3 and 4. Unidentified buildings are not listed, nor does `checkBlockedCell`
// see them.
std::vector<Vec2i> BuildGrid::getBlockedCells() const {
    std::vector<Vec2i> cells;
    for (const Ref<Building>& building : buildings)
        for (int x = building->currentX(); x < building->footprint().end().x; ++x)
            for (int y = building->currentY(); y < building->footprint().end().y; ++y)
                cells.emplace_back(x, y);
    return cells;
}

bool BuildGrid::checkBlockedCell(Vec2i cell) const {
    return static_cast<bool>(BuildingAt(cell));
}

std::optional<std::vector<Vec2>> BuildGrid::GetPath(Vec2 characterWorldPos, Vec2 buildingWorldPos) const {
    const Vec2i start = WorldToCell(characterWorldPos);
    const Vec2i end = WorldToCell(buildingWorldPos);
    const Footprint all{0, 0, gridSize.x, gridSize.y};

    // A new grid for each call, with no building entered in it, so the route may lead straight
    // through them. Both ends are checked against the grid before the search starts.
    AStarPathfinding::Grid cells(gridSize.x, gridSize.y);
    AStarPathfinding::AStarSearch search(cells);
    Sim::Path path;
    if (!all.Contains(start) || !all.Contains(end) || !path.Create(search, {start.x, start.y}, {end.x, end.y})) {
        spdlog::info("Path Not Created");
        return std::nullopt;
    }

    std::vector<Vec2> positions;
    for (const auto& point : path.points)
        positions.push_back(CellToWorld(point.x, point.y));
    return positions;
}

std::vector<Ref<Building>> BuildGrid::getBuilderHut() const {
    std::vector<Ref<Building>> cabins;
    std::ranges::copy_if(buildings, std::back_inserter(cabins),
                         [](const Ref<Building>& building) { return building->id == Data::BuildingID::workercabin; });
    return cabins;
}

// Cabins are tried in the order of `buildings`, so the first one without a builder is taken.
Ref<Building> BuildGrid::setBuilder(const Ref<Builder>& builder) {
    for (const Ref<Building>& cabin : getBuilderHut()) {
        if (!cabin->currentBuilder) {
            cabin->currentBuilder = builder;
            return cabin;
        }
    }
    return nullptr;
}

Ref<Building> BuildGrid::getBuilding(const Builder& builder) const {
    for (const Ref<Building>& cabin : getBuilderHut())
        if (cabin->currentBuilder == &builder)
            return cabin;
    return nullptr;
}

// Needed after a cabin has moved, as the builder holds a copy of the position. Without a cabin the
// old position stays.
Ref<Building> BuildGrid::updateBuilderHutPos(Builder& builder) const {
    const Ref<Building> cabin = getBuilding(builder);
    if (cabin)
        builder.builderHutPos = cabin->position();
    return cabin;
}

// A building counts by its first cell alone, so a large one may reach into the circle and still be
// left out. Portals are skipped, this one included.
std::vector<Ref<Building>> BuildGrid::FindBuildingsInCircularRange(const Building& portal) const {
    std::vector<Ref<Building>> inRange;
    for (const Ref<Building>& building : buildings)
        if (building->id != Data::BuildingID::portal && InRange(portal, building->footprint().first()))
            inRange.push_back(building);
    return inRange;
}

// Cells come column by column from x = 0, so the ten found are those with the lowest x, not the
// nearest. The inner condition ends the collecting; the outer loop then runs on without adding.
std::vector<Vec2i> BuildGrid::FindEmptyCellsInCircularRange(const Building& portal) const {
    std::vector<Vec2i> cells;
    for (int x = 0; x < gridSize.x; ++x)
        for (int y = 0; y < gridSize.y && cells.size() < emptyCellsWanted; ++y)
            if (checkCellWalkable(x, y) && InRange(portal, {x, y}))
                cells.emplace_back(x, y);
    return cells;
}

} // namespace Velmor::Tarrowind
