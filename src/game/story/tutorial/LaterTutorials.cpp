#include "game/story/tutorial/LaterTutorials.h"

#include "engine/scene/Fields.h"
#include "game/common/Player.h"
#include "game/screens/home/UI_CampaignMissions.h"
#include "game/screens/home/UI_Main.h"
#include "game/screens/settings/UI_Settings.h"
#include "game/screens/store/UI_Build.h"
#include "game/world/building/Building.h"
#include "game/world/building/Construction.h"
#include "game/world/building/TutorialCues.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(LaterTutorials);

namespace {

constexpr float secondsBetweenTries = 10;
constexpr float secondsOfStoreArrow = 5;
constexpr float secondsAfterStorages = 10;
constexpr float secondsAfterBarracks = 2;

/// Placed, finished or not, as the sync that ends the step counts them.
bool HasStorages() {
    using enum Data::BuildingID;
    const auto& buildings = Player::instanse()->data->buildings;
    return std::ranges::all_of(std::array{mine, vault, battery}, [&](Data::BuildingID kind) {
        return std::ranges::count(buildings, kind, &Data::Building::id) > 0;
    });
}

bool IsBarracksAsked() {
    return Settings::GetInt(Progress::upgradeBarracks) == Progress::asked;
}

bool IsBaseInView() {
    return UI_Main::instanse()->isActive() && !UI_Build::instanse()->isActive() &&
           !UI_CampaignMissions::instance->isActive() && !UI_Settings::instanse()->isActive();
}

} // namespace

void LaterTutorials::Describe(Fields& fields) {
    fields.Add(FIELDS(_storeNotification));
}

void LaterTutorials::OnCreate() {
    tutorial().BuildStorageComplete.Subscribe(this, &LaterTutorials::BuildStorageComplete);
    tutorial().UpgradeBarracksComplete.Subscribe(this, &LaterTutorials::UpgradeBarracksComplete);
}

void LaterTutorials::ContinueLaterTutorials(float delay) {
    Run(Dispatch(delay));
}

Routine LaterTutorials::Dispatch(float delay) {
    co_await Seconds(delay);
    while (_dispatching || !IsBaseInView())
        co_await Seconds(secondsBetweenTries);

    _dispatching = true;
    const int storages = Settings::GetInt(Progress::buildStorages);
    const int barracks = Settings::GetInt(Progress::upgradeBarracks);
    if (storages < Progress::fulfilled)
        co_await StartBuildStorages();
    else if (storages == Progress::fulfilled && barracks == Progress::unasked)
        co_await StartUpgradeBarracks();
    else if (barracks == Progress::fulfilled && !Progress::IsDone(Progress::improveBase))
        co_await ImproveBase();
    _dispatching = false;
}

// A base that has what an errand asks for already, as on a new computer, passes it over unasked.
Routine LaterTutorials::StartBuildStorages() {
    if (Settings::GetInt(Progress::buildStorages) == Progress::unasked) {
        if (HasStorages()) {
            BuildStorageComplete();
            co_return;
        }
        co_await Say(Hero, "Build a Mine to produce Gold!");
        co_await BuildStorages();
    }
    _storeNotification->SetActive(true);
}

Routine LaterTutorials::BuildStorages() {
    co_await Say(Builder, "Build Battery & Vault to store Resources");
    Settings::SetInt(Progress::buildStorages, Progress::asked);
    hud().StoreArrow->SetActive(true);
    After(secondsOfStoreArrow, [this] { closeStoreButton(); });
}

void LaterTutorials::BuildStorageComplete() {
    Settings::SetInt(Progress::buildStorages, Progress::fulfilled);
    _storeNotification->SetActive(false);
    ContinueLaterTutorials(secondsAfterStorages);
}

Routine LaterTutorials::StartUpgradeBarracks() {
    if (Player::instanse()->barracksLevel() >= Tutorial::upgradedBarracks) {
        UpgradeBarracksComplete();
        co_return;
    }
    co_await Say(Hero, "Upgrade the Barracks to unlock the scout!");
    UpgradeBarracks();
}

void LaterTutorials::UpgradeBarracks() {
    Settings::SetInt(Progress::upgradeBarracks, Progress::asked);
    Run(PointAtBarracks());
}

// The arrow behaves as the first tutorial's, but the player has the buttons and the view is theirs. A barracks whose
// upgrade is under way has done what was asked: the arrow goes, and none is put up over it, as after the base is built
// anew, until the upgrade ends the errand.
Routine LaterTutorials::PointAtBarracks() {
    return PointAtBuildingUntil(
        Data::BuildingID::barracks, [this] { return !IsBarracksAsked() || HasUpgradeBegun(); }, Lead::lightly);
}

bool LaterTutorials::HasUpgradeBegun() {
    // The arrow goes only with its building, as when the base is built anew, and a barracks under upgrade makes none.
    const Ref<Object>& arrow = tutorial().BuildingArrow;
    const Building* pointed = arrow ? TutorialCues::BuildingUnder(*arrow) : nullptr;
    // Its level rises as the time is up, a moment before that ends the errand.
    return pointed && (pointed->construction().inProgress() || pointed->level() >= Tutorial::upgradedBarracks);
}

void LaterTutorials::UpgradeBarracksComplete() {
    Settings::SetInt(Progress::upgradeBarracks, Progress::fulfilled);
    ContinueLaterTutorials(secondsAfterBarracks);
}

Routine LaterTutorials::ImproveBase() {
    co_await Say(Hero, "Lets keep improving our base, Upgrade Command Center by Completing Requirments!");
    Progress::MarkDone(Progress::improveBase);
    co_await SylvaDialogues();
}

Routine LaterTutorials::SylvaDialogues() {
    return Say(Hero, "Remember The earth needs us! we will have to cleanse this creeping purple Gloomrot and reclaim "
                     "the land");
}

} // namespace Velmor::Tarrowind
