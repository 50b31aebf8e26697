/*
 * Leads the player through buying one building at a time. Each step says its line and then runs
 * Buildtutorial, which opens up the store button and waits; a click on that button narrows the
 * shop to the wanted item, and the BuildComplete event records the step, which ends the wait.
 * _buildingToBuild ties these together, so one step can run at a time. The orders table links each
 * step to its building and its progress key.
 */
#include "game/story/tutorial/BuildingLesson.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "game/common/Player.h"
#include "game/screens/store/UI_Build.h"
#include "game/screens/store/UI_Building.h"
#include "game/screens/store/UI_Shop.h"
#include "game/world/building/Building.h"
#include "game/world/camera/CameraController.h"
#include "game/world/grid/BuildGrid.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(BuildingLesson);

namespace {

using Data::BuildingID;
using Type = BuildingLesson::BuildingType;

/// Long enough for the blaster to stand when the gloomfiends come.
constexpr float secondsAfterBlaster = 10;

struct Order {
    Type type;
    BuildingID id;
    const char* key;
    /// How many the base has after the step.
    int count = 1;
};

// A new step needs a row here, or OrderFor throws. The cabin's 2 keeps its step open for a base
// that has one cabin, and counts it as filled from the second on.
constexpr Order orders[] = {
    {Type::Blaster, BuildingID::blaster, Progress::blaster},
    {Type::portal, BuildingID::portal, Progress::portal},
    {Type::workercabin, BuildingID::workercabin, Progress::cabin, 2},
    {Type::camp, BuildingID::camp, Progress::camp},
    {Type::Barracks, BuildingID::barracks, Progress::barracks},
    {Type::powerplant, BuildingID::powerplant, Progress::powerPlant},
};

const Order& OrderFor(Type type) {
    const auto order = std::ranges::find(orders, type, &Order::type);
    if (order == std::end(orders))
        throw std::invalid_argument("No step of the tutorial asks for this building");
    return *order;
}

// Counts the buildings in the player's data, not the ones standing on the grid.
bool IsFilled(const Order& order) {
    return std::ranges::count(Player::instanse()->data->buildings, order.id, &Data::Building::id) >= order.count;
}

} // namespace

void BuildingLesson::Describe(Fields& fields) {
    fields.Add(FIELDS(_TapFinger, _InstantArrow));
    fields.Action("turnOffTapFinger", this, &BuildingLesson::turnOffTapFinger);
}

void BuildingLesson::OnCreate() {
    tutorial().InstantArrow = _InstantArrow;
    tutorial().BuildComplete.Subscribe(this, &BuildingLesson::BuildComplete);
    tutorial().BuildTutorialComplete.Subscribe(this, &BuildingLesson::BuildTutorialComplete);
}

// Either a recorded step or a filled order is enough to pass it over. With one cabin and no
// record, 1 >= 2 fails and the step is due; with two cabins it is not, even though nothing was
// recorded.
bool BuildingLesson::isDue(BuildingType type) {
    const Order& order = OrderFor(type);
    return !Progress::IsDone(order.key) && !IsFilled(order);
}

Routine BuildingLesson::BuildTutorial_Blaster() {
    camera().Target = homeView();
    co_await Say(Builder, "Let's Build basic Defensive building!");
    co_await BuildBlaster();
}

Routine BuildingLesson::BuildBlaster() {
    co_await Buildtutorial(Type::Blaster);
    co_await Seconds(secondsAfterBlaster);
}

Routine BuildingLesson::BuildTutorial_Portal() {
    co_await Say(Builder, "It's time to build a portal and summon our hero");
    co_await BuildPortal();
}

Routine BuildingLesson::BuildPortal() {
    co_await Say(Builder, "Build a Hero Portal from Shop.");
    co_await Buildtutorial(Type::portal);
}

Routine BuildingLesson::BuildTutorial_WorkerCabin() {
    co_await Say(Builder, "Let's build another worker hut! Then we can construct two buildings simultaneously.");
    co_await BuildWorketCabin();
}

Routine BuildingLesson::BuildTutorial_Camp() {
    co_await Say(Hero, "But before all plans must come a good army!");
    co_await BuildCamp();
}

// The speed-up comes straight after the placing, while the camp is still being built.
Routine BuildingLesson::BuildCamp() {
    co_await Say(Builder, "Let's Build a Camp for Recruits.");
    co_await Buildtutorial(Type::camp);
    co_await SpeedUpTutorial();
}

Routine BuildingLesson::BuildTutorial_Baracks() {
    co_await Say(Builder, "Let's Build a barracks and recruit 5 Mudclad.");
    co_await BuildBaracks();
}

// Ends with the line and does not itself wait for the barracks to be finished.
Routine BuildingLesson::BuildBaracks() {
    co_await Buildtutorial(Type::Barracks);
    co_await Say(Builder, "Wait until its Built!");
}

Routine BuildingLesson::BuildTutorial_Powerplant() {
    co_await Say(Builder, "We need a Power Plant for Energy Generation!");
    co_await BuildPowerplant();
}

Routine BuildingLesson::Buildtutorial(BuildingType type) {
    // Set before anything is shown, because the store click and BuildComplete both look up the
    // order through it.
    _buildingToBuild = type;
    UI_Build& bar = *UI_Build::instanse();
    bar.isTutorialBuild = true;
    bar.buttonCancel->SetInteractable(false);
    hud().ToggleButtons(false);
    hud().GameplayPanel->SetActive(true);
    hud().StoreButton->onClick.Subscribe(this, &BuildingLesson::OpenStoreNScroll);
    hud().StoreArrow->SetActive(true);
    _TapFinger->SetActive(true);

    // Watches the progress key that BuildComplete writes, so the step ends on the first frame
    // after that. Meanwhile the store button is shown only while neither the shop nor the build
    // bar is open.
    while (!Progress::IsDone(OrderFor(type).key)) {
        SetActive(hud().StoreButton, !UI_Shop::instanse()->isActive() && !UI_Build::instanse()->isActive());
        co_await NextFrame();
    }
}

void BuildingLesson::OpenStoreNScroll() {
    // The building will appear near the middle of the base, and cannot be dragged yet.
    LookHome();
    const Ref<UI_Building> item = DisableUIBuildings();
    item->tutorialArrow().SetActive(true);
    UI_Shop::instanse()->SnapTo(*item);
}

// Goes through all the items, so those left enabled by an earlier step are disabled again. The
// result is empty if the shop has no item for the step's building.
Ref<UI_Building> BuildingLesson::DisableUIBuildings() const {
    Ref<UI_Building> left;
    for (const Ref<UI_Building>& item : UI_Shop::instanse()->ui_buildings) {
        const bool wanted = item->id == OrderFor(_buildingToBuild).id;
        item->button().SetInteractable(wanted);
        if (wanted)
            left = item;
    }
    return left;
}

// Recording the step is what releases the loop in Buildtutorial. The click handler goes as well,
// or later visits to the store would still be narrowed to this building.
void BuildingLesson::BuildComplete() {
    Progress::MarkDone(OrderFor(_buildingToBuild).key);
    UI_Build::instanse()->isTutorialBuild = false;
    hud().StoreButton->onClick.Unsubscribe(this);
    hud().StoreArrow->SetActive(false);
    turnOffTapFinger();
}

// Level 0 means placed but not finished. A base without a camp gives false too, so callers that
// need a finished camp must also check that there is one.
bool BuildingLesson::isCampUnfinished() {
    const Ref<Building> site = BuildGrid::instanse()->getBuilding(BuildingID::camp);
    return site && site->level() == 0;
}

Routine BuildingLesson::SpeedUpTutorial() {
    co_await Say(Builder, "You Can Speed Up the Process by spending Gems, Tap on the Building!");
    tutorial().InstantTutorial = true;
    _InstantArrow->SetActive(true);
    // Forgets a completion left over from before. A camp that finished while the line was being
    // said still ends the wait, through its level.
    _finishedInstantly = false;
    co_await PointAtBuildingUntil(BuildingID::camp, [this] {
        // The camp is looked up afresh each time. Without the first test, a grid that has no camp
        // for the moment would pass for a finished one.
        return _finishedInstantly || (BuildGrid::instanse()->getBuilding(BuildingID::camp) && !isCampUnfinished());
    });
    tutorial().InstantTutorial = false;
    _InstantArrow->SetActive(false);
}

// Works only until the raid is recorded. Deleting the key of an unfilled order makes isDue true
// for it again, while a building that is in the data keeps its record.
void BuildingLesson::ReopenLostSteps() {
    if (Progress::IsDone(Progress::pvp))
        return;
    for (const Order& order : {OrderFor(Type::camp), OrderFor(Type::Barracks)})
        if (!IsFilled(order))
            Settings::DeleteKey(order.key);
}

} // namespace Velmor::Tarrowind
