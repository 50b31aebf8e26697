/*
 * Drives a building's timer from the record's end time, which is compared with the player's clock
 * whenever it is asked for, so no countdown is stored. `Begin` writes that time, and `Advance`
 * notices each frame that it has passed, raises the level and celebrates. An end that arrives by
 * sync skips the level change, as the record already has it, and only celebrates. The bars and the
 * look are then brought in line with the result.
 */
#include "game/world/building/Construction.h"

#include "data/BuildingKinds.h"
#include "data/Rules.h"
#include "engine/core/Random.h"
#include "engine/world/ParticleSystem.h"
#include "game/common/Player.h"
#include "game/common/Tools.h"
#include "game/world/building/BuildingLook.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/overlay/UI_Bar.h"
#include "game/world/walkers/BuilderManager.h"
#include "platform/Vibration.h"

namespace Velmor::Tarrowind {

namespace {

/// One cleared obstacle in so many hides gems.
constexpr int gemOdds = 4;

int GemsUnder(Data::BuildingID id) {
    switch (id) {
    case Data::BuildingID::obstacle: return 1;
    case Data::BuildingID::obstacle2x2: return 3;
    case Data::BuildingID::obstacle3x3: return 5;
    default: return 0;
    }
}

Data::DateTime Now() {
    return Player::instanse()->data->nowTime;
}

} // namespace

double Construction::remaining() const {
    // An end time in the past counts as 0, which `inProgress` takes as finished.
    return building().isBuilderCons() ? std::max(0.0, Now().SecondsUntil(building().data()->constructionTime)) : 0;
}

int Construction::instantPrice() const {
    const double seconds = Now().SecondsUntil(building().data()->constructionTime);
    // Clamped before the cast, as a double outside the range of `int` has no defined conversion.
    return Data::GetInstantBuildRequiredGems(static_cast<int>(std::clamp<double>(seconds, 0, INT32_MAX)));
}

void Construction::Begin(int buildTime) {
    if (buildTime < 1)
        return Finish();

    BuilderManager::instanse()->setBuilderForBuildinginConstruction(building());
    Data::Building& record = *building().data();
    record.isConstructing = true;
    // The record keeps the end, not the start; `buildTime` is kept beside it so that the bar can
    // work out the share done.
    record.constructionTime = Now().AddSeconds(buildTime);
    record.buildTime = buildTime;
    building().MarkChanged();
}

void Construction::Finish() {
    Data::Building& record = *building().data();
    record.isConstructing = false;
    ++record.level;
    building().MarkChanged();
    Celebrate();
    // A cleared obstacle has no next level to show: the sync takes it away.
    if (!IsObstacle(building().id))
        building().CheckLevel();
}

void Construction::Celebrate() {
    // Lets the next construction ask for a builder again, and keeps `Advance` from celebrating
    // this one twice on its account.
    _alreadyCalled = false;
    BuilderManager::instanse()->constructionCompleted(building());
    building().PlayConstructionCompleteParticle();
    building().PlaySelectSound();
    building().look().Pulse();
}

void Construction::TimeUp() {
    Finish();
    PayGems();
    Player::instanse()->RushSyncRequest();
}

void Construction::PayGems() {
    const int gems = GemsUnder(building().id);
    // A kind that hides no gems, such as any ordinary building, leaves here whatever the draw.
    if (Random::Range(0, gemOdds) != 1 || gems == 0)
        return;
    Player::instanse()->AddResourses(0, 0, 0, gems);
    Platform::Vibration::Pop();
    playGemsParticle(gems);
}

void Construction::playGemsParticle(int value) const {
    // On an object of its own, as the obstacle is about to go.
    const auto shower = Template::Load("effects/GemShower").Instantiate<ParticleSystem>(nullptr, building().center());
    shower->burst = value;
    shower->Play();
}

void Construction::Advance() {
    Building& site = building();
    const bool working = inProgress();
    // Still marked as under construction but with no time left: the end has just come. `Finish`
    // clears the mark in the record. A foreign building is left as its record has it.
    if (site.isBuilderCons() && !working && !foreign())
        TimeUp();

    // Tried each frame until a worker is free, then `_alreadyCalled` stops further requests.
    // `Begin` asks by itself, so this serves constructions that were already running when the
    // actor appeared or that came by sync.
    if (site.buildBar && working && !_alreadyCalled && !site.campaignGrid && BuildGrid::instanse()->workers.anyFree()) {
        _alreadyCalled = true;
        BuilderManager::instanse()->setBuilderForBuildinginConstruction(site);
    }
    // The end came with a sync.
    if (site.buildBar && !working && !site.heroUpgrading && (_alreadyCalled || site.builderAssigned))
        Celebrate();

    ManageBuildBar();
    ManageUpgradeBar();
    if (IsObstacle(site.id))
        return;
    using Works = BuildingLook::Works;
    // Level 0 under construction shows a site, and level 1 or more, being upgraded, a scaffold.
    site.look().ShowWorks(!working ? Works::none : site.level() < 1 ? Works::site : Works::scaffold);
    site.look().ShowLevel(site.level());
}

void Construction::ManageBuildBar() {
    Building& site = building();
    if (const double seconds = remaining(); site.buildBar && seconds > 0) {
        // With 60 seconds left of 240, the bar shows 1 - 60 / 240 = 0.75.
        site.buildBar->Show(static_cast<float>(std::abs(1 - seconds / site.data()->buildTime)),
                            Tools::SecondsToTimeFormat(seconds));
        site.buildBar->PlaceAt(IsoGrid::GetEndPosition(site));
    } else if (site.buildBar && !site.heroUpgrading) {
        // While `heroUpgrading` is set, the bar is left as it is.
        SetActive(site.buildBar, false);
    }
}

void Construction::ManageUpgradeBar() {
    if (Building& site = building(); site.UpgradeBar) {
        SetActive(site.UpgradeBar, site.heroUpgrading);
        site.UpgradeBar->PlaceAt(IsoGrid::GetEndPosition(site));
    }
}

} // namespace Velmor::Tarrowind
