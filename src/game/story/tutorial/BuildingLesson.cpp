#include "game/story/tutorial/BuildingLesson.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "game/common/Player.h"
#include "game/screens/store/Allowance.h"
#include "game/screens/store/UI_Build.h"
#include "game/screens/store/UI_Building.h"
#include "game/screens/store/UI_Shop.h"
#include "game/world/building/Building.h"
#include "game/world/grid/BuildGrid.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(BuildingLesson);

using enum Data::BuildingID;

void BuildingLesson::Describe(Fields& fields) {
    fields.Add(FIELDS(_TapFinger, _InstantArrow));
    fields.Action("turnOffTapFinger", this, &BuildingLesson::turnOffTapFinger);
}

void BuildingLesson::OnCreate() {
    tutorial().InstantArrow = _InstantArrow;
    tutorial().BuildComplete.Subscribe(this, &BuildingLesson::BuildComplete);
    tutorial().BuildTutorialComplete.Subscribe(this, [this] { _finishedInstantly = true; });
}

Routine BuildingLesson::BuildTutorial_Blaster() {
    static constexpr Line opening[] = {{Builder, "Let's Build basic Defensive building!"}};
    LookHome();
    return Buildtutorial(blaster, Progress::blaster, opening);
}

Routine BuildingLesson::BuildTutorial_Portal() {
    static constexpr Line opening[] = {{Builder, "It's time to build a portal and summon our hero"},
                                       {Builder, "Build a Hero Portal from Shop."}};
    return Buildtutorial(portal, Progress::portal, opening);
}

Routine BuildingLesson::BuildTutorial_WorkerCabin() {
    static constexpr Line opening[] = {
        {Builder, "Let's build another worker hut! Then we can construct two buildings simultaneously."}};
    return Buildtutorial(workercabin, Progress::cabin, opening);
}

Routine BuildingLesson::BuildTutorial_Camp() {
    static constexpr Line opening[] = {{Hero, "But before all plans must come a good army!"},
                                       {Builder, "Let's Build a Camp for Recruits."}};
    co_await Buildtutorial(camp, Progress::camp, opening);
    co_await SpeedUpTutorial();
}

Routine BuildingLesson::BuildTutorial_Baracks() {
    static constexpr Line opening[] = {{Builder, "Let's Build a barracks and recruit 5 Mudclad."}};
    co_await Buildtutorial(barracks, Progress::barracks, opening);
    co_await Say(Builder, "Wait until its Built!");
}

Routine BuildingLesson::BuildTutorial_Powerplant() {
    static constexpr Line opening[] = {{Builder, "We need a Power Plant for Energy Generation!"}};
    return Buildtutorial(powerplant, Progress::powerPlant, opening);
}

Routine BuildingLesson::Buildtutorial(Data::BuildingID kind, const char* key, std::span<const Line> opening) {
    // An account that was recovered on this device may have no room for another.
    if (const auto allowance = Allowance::Of(kind); allowance.limit && !allowance.hasRoom())
        co_return Progress::MarkDone(key);

    for (const Line& line : opening)
        co_await Say(line.speaker, line.text);

    _buildingToBuild = kind;
    _key = key;
    UI_Build& bar = *UI_Build::instanse();
    bar.isTutorialBuild = true;
    bar.buttonCancel->SetInteractable(false);
    hud().ToggleButtons(false);
    hud().GameplayPanel->SetActive(true);
    hud().StoreButton->onClick.Subscribe(this, &BuildingLesson::OpenStoreNScroll);
    hud().StoreArrow->SetActive(true);
    _TapFinger->SetActive(true);

    while (!Progress::IsDone(key)) {
        SetActive(hud().StoreButton, !UI_Shop::instanse()->isActive() && !UI_Build::instanse()->isActive());
        co_await NextFrame();
    }
}

void BuildingLesson::OpenStoreNScroll() {
    // The building will appear near the middle of the base, and cannot be dragged yet.
    LookHome();
    UI_Shop& shop = *UI_Shop::instanse();
    for (const Ref<UI_Building>& item : shop.ui_buildings) {
        const bool wanted = item->id == _buildingToBuild;
        item->button().SetInteractable(wanted);
        item->tutorialArrow().SetActive(wanted);
        if (wanted)
            shop.SnapTo(*item);
    }
}

void BuildingLesson::BuildComplete() {
    Progress::MarkDone(_key);
    UI_Build::instanse()->isTutorialBuild = false;
    hud().StoreButton->onClick.Unsubscribe(this);
    hud().StoreArrow->SetActive(false);
    turnOffTapFinger();
}

bool BuildingLesson::isCampUnfinished() {
    const Ref<Building> site = BuildGrid::instanse()->getBuilding(camp);
    return site && site->level() == 0;
}

Routine BuildingLesson::SpeedUpTutorial() {
    co_await Say(Builder, "You Can Speed Up the Process by spending Gems, Tap on the Building!");
    tutorial().InstantTutorial = true;
    _InstantArrow->SetActive(true);
    _finishedInstantly = false;
    co_await PointAtBuildingUntil(
        [this] { return _finishedInstantly || (BuildGrid::instanse()->getBuilding(camp) && !isCampUnfinished()); });
    tutorial().InstantTutorial = false;
    _InstantArrow->SetActive(false);
}

void BuildingLesson::ReopenLostSteps() {
    if (Progress::IsDone(Progress::pvp))
        return;
    for (const auto& [kind, key] : {std::pair(camp, Progress::camp), std::pair(barracks, Progress::barracks)})
        if (std::ranges::count(Player::instanse()->data->buildings, kind, &Data::Building::id) == 0)
            Settings::DeleteKey(key);
}

} // namespace Velmor::Tarrowind
