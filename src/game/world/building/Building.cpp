/*
 * Runs one building as a coordinator: the record in `_data` says what it is, the footprint says
 * where it stands, and sibling components do the drawing, moving, collecting and shooting.
 * AdjustUI pushes the current state into them in every frame. Placing and selecting go through two
 * static references, which OnDestroy clears if they still name this building. Server records enter
 * through SetData, which uses `lastChange` and the player's sync times to keep an older answer
 * from undoing a local change.
 */
#include "game/world/building/Building.h"

#include "engine/scene/Fields.h"
#include "game/common/Player.h"
#include "game/common/SoundManager.h"
#include "game/common/Tutorial.h"
#include "game/world/OpenScreens.h"
#include "game/world/building/BuildingLook.h"
#include "game/world/building/CampPoints.h"
#include "game/world/building/Collector.h"
#include "game/world/building/Construction.h"
#include "game/world/building/Relocation.h"
#include "game/world/building/TutorialCues.h"
#include "game/world/building/Weapon.h"
#include "game/world/camera/CameraController.h"
#include "game/world/campaign/CampaignGrid.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/overlay/UI_Bar.h"
#include "game/world/overlay/WorldOverlay.h"
#include "platform/Vibration.h"
#include "protocol/BaseMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(Building);

namespace {

using Data::BuildingID;

/// What a storage holds.
std::optional<ResourceKind> StoredIn(BuildingID id) {
    switch (id) {
    case BuildingID::vault: return ResourceKind::gold;
    case BuildingID::battery: return ResourceKind::power;
    case BuildingID::warehouse: return ResourceKind::wood;
    default: return std::nullopt;
    }
}

// A capacity of 0 answers 0 instead of dividing by it; 300 held of 1200 gives 0.25.
float ShareInStock(ResourceKind resource) {
    const Player& player = *Player::instanse();
    const int capacity = player.capacity()[resource];
    return capacity > 0 ? static_cast<float>(player.resources()[resource]) / static_cast<float>(capacity) : 0;
}

} // namespace

void Building::Describe(Fields& fields) {
    fields.Add(FIELDS(id, isSelectable, _selectSound, _look));
}

void Building::OnCreate() {
    _construction = object().Ensure<Construction>();
    _relocation = object().Ensure<Relocation>();
    // These four parts are optional and stay null on a building that lacks them, so they are
    // tested before use.
    _collector = object().Get<Collector>();
    _weapon = object().Get<Weapon>();
    _campPoints = object().Get<CampPoints>();
    _tutorialCues = object().Get<TutorialCues>();
    // Raised last, so that listeners find the parts above already set.
    if (id == BuildingID::portal)
        events.portalCreated.Raise(*this);
}

void Building::OnDestroy() {
    // Clears the selection directly, because Deselected() would also work on the look and could
    // save a displaced location.
    if (selectedInstanse == this) {
        selectedInstanse = nullptr;
        events.deselected.Raise(*this);
    }
    if (buildInstanse == this)
        EndPlacing();
    for (const Ref<UI_Bar>& bar : {buildBar, UpgradeBar, healthBar})
        Destroy(bar);
    if (campaignGrid)
        campaignGrid->Forget(*this);
    if (const Ref<BuildGrid> home = BuildGrid::instanse())
        home->Forget(*this);
}

Vec2i Building::GetBuildingPosition(const Data::Building& record, int layout) {
    const bool war = layout == 0 ? OpenScreens::IsOpen(Screen::warLayout) : layout == static_cast<int>(Layout::war);
    return war ? Vec2i(record.warX, record.warY) : Vec2i(record.x, record.y);
}

// With level 5 shown, a record of level 4 is dropped while a change is pending or while that
// record is under construction; otherwise it is accepted and lowers the level. The second test of
// pending() matters away from the main screen, where the first one lets a pending building
// through.
void Building::SetData(std::shared_ptr<Data::Building> record) {
    if (pending() && OpenScreens::IsOpen(Screen::main))
        return;
    // A lower level is the server's last word only if it has heard of the change and has nothing left to finish.
    if (record->level < level() && (pending() || record->isConstructing))
        return;
    _data = std::move(record);
    // Not the present time: the building stops counting as pending as soon as `lastUpdateSent` is
    // later than this value.
    lastChange = Player::instanse()->lastUpdate;
}

bool Building::pending() const {
    // Equality counts as pending, since a change made at the very instant of sending may have
    // missed the request.
    return lastChange >= Player::instanse()->lastUpdateSent;
}

void Building::MarkSynced() {
    // One second before the request makes pending() false: sent at second 100, changed at 99, and
    // 99 >= 100 fails.
    lastChange = Player::instanse()->lastUpdateSent - std::chrono::seconds(1);
}

IsoGrid& Building::grid() const {
    if (campaignGrid)
        return *campaignGrid;
    // Without a campaign grid the home grid must exist, as it is dereferenced untested.
    return *BuildGrid::instanse();
}

Vec2 Building::center() const {
    return grid().GetCenterPosition(_footprint);
}

Vec2 Building::shootTarget() const {
    constexpr float shareOfHeight = 0.3f;
    // Aims 30% of the way up from the centre to the top: with heights 2 and 4 that is 2.6.
    return glm::mix(center(), _look->top(), shareOfHeight);
}

std::vector<Vec2> Building::constructionPoints() const {
    // Builders work facing right, so they stand along the lower left side.
    std::vector<Vec2> points;
    // Shares of the side's length, measured from the first cell: with 3 rows the points lie 0.45,
    // 1.5 and 2.55 cells along it.
    for (float along : {0.15f, 0.5f, 0.85f})
        points.push_back(grid().CellToWorld(Vec2(_footprint.first()) + Vec2(0, along * static_cast<float>(rows()))));
    return points;
}

void Building::PlacedOnGrid(int x, int y, bool notMovingIntended) {
    if (_collector)
        _collector->HideButton();
    SetPosition(x, y);
    // Must follow SetPosition, so that the cell a move returns to is the new one.
    _relocation->Remember();
    _relocation->StartMovingOnGrid();
    if (notMovingIntended)
        _look->HideBaseArea();
    CheckLevel();
    if (_tutorialCues)
        _tutorialCues->Placed();
}

void Building::SetPosition(int x, int y) {
    // A record can name any cell. One this far off the grid is still off it, and safe to count on from.
    constexpr int farthestCell = 10000;
    x = std::clamp(x, -farthestCell, farthestCell);
    y = std::clamp(y, -farthestCell, farthestCell);

    // Kept before the footprint is overwritten, because a moved wall changes the joints around the
    // cell it left as well as around the one it reaches.
    const Vec2i former = _footprint.first();
    _footprint.x = x;
    _footprint.y = y;
    object().position = grid().CellToWorld(x, y);
    if (id == BuildingID::wall) {
        grid().JoinWallsTo(former);
        grid().JoinWallsTo({x, y});
        CheckLevel();
    }
}

bool Building::CanBePlaced() const {
    return campaignGrid ? BuildGrid::CanPlaceBuildingOnCampaign(*campaignGrid, *this)
                        : BuildGrid::instanse()->CanPlaceBuilding(*this);
}

void Building::BeginPlacing(int x, int y) {
    // Passing false leaves the base area in view, which SetBaseColor needs below.
    PlacedOnGrid(x, y, false);
    buildInstanse = this;
    CameraController::instanse()->isPlacingBuilding = true;
    _relocation->SetBaseColor();
}

void Building::EndPlacing() {
    buildInstanse = nullptr;
    if (const Ref<CameraController> camera = CameraController::instanse())
        camera->isPlacingBuilding = false;
    events.placingEnded.Raise();
}

void Building::RemovedFromGrid() {
    // Runs before the destruction so that `buildInstanse` no longer names this building; otherwise
    // OnDestroy would end the placing a second time.
    EndPlacing();
    object().Destroy();
}

void Building::BuildForFirstTimeStarted() {
    // The war layout only moves a building that stands already.
    if (!OpenScreens::IsOpen(Screen::warLayout))
        _data->isConstructing = true;
    // Handed to the grid before EndPlacing raises its event, so that listeners find the building
    // already registered.
    BuildGrid::instanse()->AddUnidentifiedBuilding(this);
    EndPlacing();
    _look->HideBaseArea();
    _look->Pulse();
}

void Building::Selected() {
    if (!isSelectable || selectedInstanse == this)
        return;
    // The former one must go first: Deselected() sets `selectedInstanse` to null and would wipe
    // out the new selection if it ran later.
    if (selectedInstanse)
        selectedInstanse->Deselected();
    // While its move still waits for a response the building stays unselected, though the former
    // selection has already been dropped.
    if (_relocation->waitingReplaceResponse())
        return;

    selectedInstanse = this;
    // Without a radius the blind range is passed as 0 too, so neither ring shows.
    _look->ShowRanges(_data->radius, _data->radius > 0 ? _data->blindRange : 0);
    PlaySelectSound();
    _look->Pulse();
    if (!scout) {
        _look->ShowSelection(!campaignGrid && Tutorial::completed());
        _relocation->Remember();
    }
    events.selected.Raise(*this);
    Tutorial::Show(tutorial().BuildingArrow, false);
}

void Building::Deselected() {
    _look->ShowRanges(0, 0);
    _look->ShowSelection(false);
    if (!scout && _relocation->displaced())
        _relocation->SaveLocation(true);
    // Cleared before the event, so that listeners see no building selected.
    selectedInstanse = nullptr;
    events.deselected.Raise(*this);
}

void Building::PlaySelectSound() const {
    if (_selectSound)
        SoundManager::PlaySound(*_selectSound);
    // Runs even for a building that has no select sound.
    Platform::Vibration::Pop();
}

void Building::CheckLevel() {
    _look->ShowLevel(level());
    if (id == BuildingID::wall)
        CheckWall();
}

void Building::CheckWall() {
    const Vec2i cell = _footprint.first();
    // A wall looks only at the next column and the next row. One at (4, 7) tests (5, 7) and (4,
    // 8); its joint with (3, 7) is drawn by that neighbour, whose own test finds (4, 7).
    _look->JoinWall(grid().HasWallAt(cell + Vec2i(1, 0)), grid().HasWallAt(cell + Vec2i(0, 1)));
}

void Building::SetBlendState() {
    if (const auto resource = StoredIn(id))
        _look->SetBlend(ShareInStock(*resource));
}

// Update leaves `checkLevel` false, so a changed level is not shown by the frame loop but by an
// explicit check.
void Building::AdjustUI(bool checkLevel) {
    if (checkLevel)
        CheckLevel();
    if (_collector && !scout)
        _collector->Refresh();
    // `boost` is a point in time: the effect shows for as long as it lies ahead of `nowTime`.
    _look->ShowBoost(_data->boost > Player::instanse()->data->nowTime);
    _construction->Advance();
    SetBlendState();
    if (_tutorialCues)
        _tutorialCues->Refresh();
}

void Building::CreateWidgets() {
    if (!buildBar)
        buildBar = WorldOverlay::CreateBar();
    if (id == BuildingID::portal && !UpgradeBar)
        UpgradeBar = WorldOverlay::CreateBar();
    if (_collector && !campaignGrid)
        _collector->CreateWidgets();
}

void Building::LookAt(Vec2 target) {
    if (_weapon)
        _weapon->LookAt(target);
}

std::optional<Vec2> Building::GetMuzzle() {
    return _weapon ? _weapon->GetMuzzle() : std::nullopt;
}

Template Building::GetProjectile() const {
    return _weapon ? _weapon->projectile : Template();
}

Template Building::GetFireParticle() const {
    return _weapon ? _weapon->fireParticleEffect : Template();
}

void Building::PlayFireSound() const {
    if (_weapon && _weapon->fireSound)
        SoundManager::PlaySound(*_weapon->fireSound);
}

void Building::PlayDamageParticle() {
    _look->PlayDamageParticle();
}

void Building::PlayDestroySound() {
    SoundManager::PlaySound(SoundType::BuildingDestroy);
}

// The file name is the width: a building 3 columns wide looks for "effects/rubble/3". If there is
// none, the answer is null.
Ref<Object> Building::PlayEffect(std::string_view folder) const {
    const Template effect = Template::Find(fmt::format("effects/{}/{}", folder, columns()));
    return effect ? effect.Instantiate(nullptr, position()) : nullptr;
}

Ref<Object> Building::LeaveRuin() const {
    PlayEffect("destruction");
    return PlayEffect("rubble");
}

void Building::PlayConstructionCompleteParticle() const {
    PlayEffect("completion");
}

Vec2 Building::getCampPoint(Vec2 pos) {
    // Without camp points the unit is sent to the building's own position.
    return _campPoints ? _campPoints->getCampPoint(pos) : position();
}

} // namespace Velmor::Tarrowind
