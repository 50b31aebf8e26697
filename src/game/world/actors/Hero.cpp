/*
 * Runs a hero in battle and at home, where it strolls around its portal. InitializeHero collects
 * the buildings and empty cells in the portal's range, and from then on HeroIdle,
 * ChooseDestination and Stroll call each other in a loop, with a rest after each walk. Beside
 * that, Update drives two countdowns, for regeneration and for upgrading. Each counts on locally
 * from the time in the data, shows a bar and asks for a sync when it is done.
 */
#include "game/world/actors/Hero.h"

#include "data/Rules.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/world/Camera.h"
#include "game/common/Player.h"
#include "game/common/SoundManager.h"
#include "game/common/Tools.h"
#include "game/world/building/Building.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/overlay/UI_Bar.h"
#include "game/world/overlay/WorldOverlay.h"
#include "platform/Vibration.h"

namespace Velmor::Tarrowind {
namespace {

constexpr float secondsToSettle = 0.2f;
constexpr float secondsOfRest = 3;
constexpr float paceOfAttackSpeed = 0.7f;
constexpr float regenBarScale = 0.7f;
constexpr Vec2 barLift{0, 1.2f};

template <class List>
auto PickButLast(const List& list) {
    // The upper bound is exclusive, so a list of four yields index 0, 1 or 2. The list needs at
    // least two entries, which ChooseDestination checks.
    return list.at(static_cast<size_t>(Random::Range(0, static_cast<int>(list.size()) - 1)));
}

/// Shows `done` of `total` seconds in the bar, and answers the whole seconds left.
int ShowCountdown(UI_Bar& bar, Vec2 place, float done, float total) {
    // The fraction is cut off: 3.5 of 10 seconds leave 6, with the bar at 0.35. `total` must be
    // above zero, as the share is divided by it.
    const int left = static_cast<int>(total - done);
    bar.object().SetActive(true);
    bar.PlaceAt(place);
    bar.Show(Saturate(done / total), Tools::SecondsToTimeFormat(left));
    return left;
}

} // namespace

REGISTER_COMPONENT(Hero);

Template Hero::TemplateOf(Data::HeroID id) {
    return FindTemplate("actors/heroes/", id);
}

void Hero::Describe(Fields& fields) {
    BattleActor::Describe(fields);
    fields.Add(FIELDS(id, _heroSpeed, _regenEffect));
}

void Hero::Update() {
    // Both countdowns come before the base call and also run at home, where the base does nothing.
    if (_regenerated)
        ShowRegen();
    if (isUpgrading)
        ShowUpgrade();
    BattleActor::Update();
}

void Hero::OnDestroy() {
    BattleActor::OnDestroy();
    Destroy(_regenBar);
}

void Hero::Initialize(int index, int64_t databaseID, std::shared_ptr<Data::Hero> hero) {
    data = std::move(hero);
    EnterBattle(index, databaseID);
}

void Hero::Attack() {
    if (isOp)
        waitingToAttack = false;
    BattleActor::Attack();
}

void Hero::InitializeHero(bool isPositionChanged, bool forTutorial) {
    // For the tutorial the hero just stands in the middle of the view, without a portal or a
    // stroll.
    if (forTutorial) {
        object().SetWorldPosition(Camera::main()->object().worldPosition());
        return SetLookDirection(targetPosition());
    }
    if (data && !data->battle_ready && !startRegen())
        BeginRegen();
    Halt();
    if (!portal)
        return;

    _inRangeBuildings = BuildGrid::instanse()->FindBuildingsInCircularRange(*portal);
    _emptyCellsInRange = BuildGrid::instanse()->FindEmptyCellsInCircularRange(*portal);
    // Walks to the portal from where it stands; otherwise it appears there and only settles.
    if (isPositionChanged)
        return Stroll(portal->position(), secondsToSettle);
    object().SetWorldPosition(portal->position());
    ScheduleStep(secondsToSettle, [this] { HeroIdle(); });
}

void Hero::HeroIdle() {
    TweenCancel();
    // Raised at each idle step, even if no stroll follows, and lowered by the next Attack.
    if (isOp)
        waitingToAttack = true;
    if (_attackonBase || !portal)
        return;
    ChooseDestination();
    Stroll(targetPosition(), secondsOfRest);
}

void Hero::ChooseDestination() {
    // Drops references that have become null since the list was made, because the one picked is
    // dereferenced.
    std::erase(_inRangeBuildings, nullptr);
    if (_emptyCellsInRange.empty())
        _emptyCellsInRange = BuildGrid::instanse()->FindEmptyCellsInCircularRange(*portal);

    const bool buildings = _inRangeBuildings.size() >= 2;
    const bool cells = _emptyCellsInRange.size() >= 2;
    // The coin is tossed only if both lists are long enough. With neither, the hero returns to its
    // portal.
    if (buildings && (!cells || Random::Range(0, 2) == 0))
        setRandomInRangeBuilding();
    else if (cells)
        setRandomPoint();
    else
        positionTarget = portal->position();
}

void Hero::setRandomInRangeBuilding() {
    positionTarget = BuildGrid::instanse()->GetStartPosition(PickButLast(_inRangeBuildings)->footprint());
}

void Hero::setRandomPoint() {
    positionTarget = BuildGrid::instanse()->CellToWorld(PickButLast(_emptyCellsInRange));
}

// The rest is passed in because the first walk to the portal is followed by a short settling, and
// later ones by a full rest.
void Hero::Stroll(Vec2 destination, float rest) {
    Walk(GetPath(position(), destination), _heroSpeed, [this, rest] {
        SetLookDirection(targetPosition());
        ScheduleStep(rest, [this] { HeroIdle(); });
    });
}

void Hero::AttackOnBase() {
    _attackonBase = true;
    MarchIndoors(_heroSpeed);
}

void Hero::BeginRegen() {
    if (!_regenBar) {
        _regenBar = WorldOverlay::CreateBar();
        // Scaled only when the bar is made; doing it at each regeneration would shrink it to 0.7,
        // then 0.49.
        _regenBar->height *= regenBarScale;
    }
    // Holding a value is what makes Update show the countdown, until CompleteRegen resets it.
    _regenerated = data->RegeneratedTime;
    _regenEffect->SetActive(true);
}

void Hero::ShowRegen() {
    const float total = data->RegenerationTime;
    if (total > 0) {
        const Vec2 place = targetPoint()->worldPosition() + barLift;
        // The price follows the whole seconds left, so it falls as the bar fills.
        _regenCost = Data::GetInstantBuildRequiredGems(ShowCountdown(*_regenBar, place, *_regenerated, total));
        *_regenerated += Time::delta();
    }
    // Whichever count is further ahead decides: with a total of 60, 40 in the data and 60.1 here
    // complete it. A total of zero completes at once.
    if (total <= 0 || std::max(data->RegeneratedTime, *_regenerated) >= total)
        CompleteRegen();
}

void Hero::CompleteRegen() {
    Player::instanse()->RushSyncRequest();
    _regenEffect->SetActive(false);
    _regenerated.reset();
    data->battle_ready = true;
    if (_regenBar)
        SetActive(_regenBar, false);
}

void Hero::ShowUpgrade() {
    // The next level's time is looked up once per upgrade. If there is no such level it is 0, and
    // the upgrade completes in the same frame.
    if (!_upgraded) {
        const auto nextLevel = Player::instanse()->GetServerHero(data->id, data->level + 1);
        _upgradeTime = nextLevel ? static_cast<float>(nextLevel->upgradeTime) : 0;
        _upgraded = data->UpgradedTime;
    }
    // Without a portal or its bar only the display is left out; the time still counts.
    if (_upgradeTime > 0 && portal && portal->buildBar)
        ShowCountdown(*portal->buildBar, IsoGrid::GetEndPosition(*portal), *_upgraded, _upgradeTime);
    *_upgraded += Time::delta();
    if (std::max(data->UpgradedTime, *_upgraded) >= _upgradeTime)
        CompleteUpgrade();
}

void Hero::CompleteUpgrade() {
    Player::instanse()->RushSyncRequest();
    isUpgrading = false;
    // Makes the next upgrade read its level and times afresh.
    _upgraded.reset();
    if (portal && portal->buildBar)
        SetActive(portal->buildBar, false);
}

Vec2 Hero::GetHeroBarPosition(Vec2 position) {
    return Camera::main()->WorldToScreen(position + barLift);
}

void Hero::SetLookDirection(Vec2 target, bool isJump) {
    // Sets the pace of every state, not just of attacks: an attack speed of 2 plays at 1.4.
    // Without data the pace stays as it is.
    if (data)
        animator().speed = data->attackSpeed * paceOfAttackSpeed;
    BattleActor::SetLookDirection(target, isJump);
}

std::string_view Hero::GetAnimationStatePrefix(bool) const {
    return attack ? "Hero_Attack_" : moving ? "Hero_Move_" : "Hero_Idle_";
}

void Hero::PlayAppearSound() const {
    SoundManager::PlaySound(SoundType::SylvaDrop);
    Platform::Vibration::Pop();
}

void Hero::PlayAttackSound() const {
    SoundManager::PlaySound(SoundType::SylvaAttack);
}

void Hero::PlayDeathSound() const {
    SoundManager::PlaySound(SoundType::SylvaDeath);
}

} // namespace Velmor::Tarrowind
