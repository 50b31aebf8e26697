#include "game/story/tutorial/PVETutorials.h"

#include "engine/animation/Timeline.h"
#include "engine/scene/Fields.h"
#include "engine/world/Camera.h"
#include "game/common/Player.h"
#include "game/screens/army/UI_SummonPortal.h"
#include "game/screens/army/UI_Train.h"
#include "game/screens/battle/UI_Search.h"
#include "game/screens/home/HomeEvents.h"
#include "game/screens/home/UI_BuildingUpgrade.h"
#include "game/screens/home/UI_Main.h"
#include "game/screens/settings/UI_PrivacyPolicy.h"
#include "game/screens/settings/UI_Settings.h"
#include "game/screens/store/UI_Build.h"
#include "game/screens/store/UI_Shop.h"
#include "game/world/OpenScreens.h"
#include "game/world/camera/CameraController.h"
#include "game/world/campaign/CampaignGrid.h"
#include "game/world/campaign/CampaignManager.h"
#include "protocol/AccountMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(PVETutorials);

namespace {

constexpr int firstArea = 0;
constexpr int attackLevel = 2;
constexpr int defenceLevel = 3;
constexpr int unitsNeeded = 5;
constexpr float secondsBetweenAttackChecks = 5;
constexpr float secondsBeforeAttack = 0.1f;
constexpr float secondsBetweenDefenceChecks = 6;
constexpr float secondsBeforeDefence = 1;

bool IsBaseFree() {
    // The main screen counts as shown while a defence is prepared.
    return UI_Main::instanse()->isActive() && !UI_Build::instanse()->isActive() &&
           !OpenScreens::IsOpen(Screen::pveDefense);
}

/// As the missions count it: with its houses gone, an area has no gloomfiends left to attack.
bool IsCleared(const CampaignGrid& area) {
    return !area.getBuilding(Data::BuildingID::gloomfiendhouse);
}

bool HasArmy() {
    return std::ranges::count(Player::instanse()->data->units, true, &Data::Unit::ready) >= unitsNeeded;
}

} // namespace

void PVETutorials::Describe(Fields& fields) {
    fields.Add(
        FIELDS(_pveAttackTimeline, _pveTimeline, _pveAttackCast, _pveDefenceCast, _AttackFinger, _DefenceButtonFinger));
}

void PVETutorials::OnCreate() {
    tutorial().DefenceButtonFinger = _DefenceButtonFinger;
    tutorial().CCLvl2TutorialStart.Subscribe(this, &PVETutorials::CCLvl2TutorialStart);
    tutorial().CCLvl3TutorialStart.Subscribe(this, &PVETutorials::CCLvl3TutorialStart);
    tutorial().PVEAttack.Subscribe(this, &PVETutorials::PVEAttack);
    tutorial().PVEDefence.Subscribe(this, &PVETutorials::PVEDefence);
    // Each sync comes after the login has claimed the progress, and the first before the player can reach the base.
    Player::Answered<Answer::Sync>().Subscribe(this, [this](const Answer::Sync&) { PassOverPastLevels(); });
}

void PVETutorials::PassOverPastLevels() {
    const int level = Player::instanse()->commandcenterLevel();
    if (level > attackLevel && !Progress::IsDone(Progress::pveAttack) && !tutorial().Tutorial2Started) {
        tutorial().DontOpenMissions = false;
        Progress::MarkDone(Progress::pveAttack);
    }
    if (level > defenceLevel && !Progress::IsDone(Progress::pveDefence) && !isDefenceUnderWay())
        Progress::MarkDone(Progress::pveDefence);
}

void PVETutorials::CCLvl2TutorialStart() {
    tutorial().waitForCCL2tutorial = true;
    tutorial().DontOpenMissions = true;
    Run(CheckTutorial());
}

Routine PVETutorials::CheckTutorial() {
    do
        co_await Seconds(secondsBetweenAttackChecks);
    while (!Tutorial::completed() || (HasArmy() && !IsBaseFree()));

    // The command center may have passed the level meanwhile, or the area been cleared on another computer, and then
    // there is nothing to show.
    const Ref<CampaignGrid> area = CampaignManager::Instance()->Area(firstArea);
    if (Progress::IsDone(Progress::pveAttack) || (area && IsCleared(*area))) {
        tutorial().DontOpenMissions = false;
        Progress::MarkDone(Progress::pveAttack);
    } else if (HasArmy()) {
        co_await PVEAttackStart();
    } else if (_alertedOnce) {
        _warnUnits();
    } else {
        WarnUnits();
    }
}

void PVETutorials::WarnUnits() {
    _alertedOnce = true;
    Say(Builder, "Train Atleast 5 Units to Continue Tutorial!", _warnUnits);
}

Routine PVETutorials::PVEAttackStart() {
    const Ref<CampaignGrid> area = CampaignManager::Instance()->Area(firstArea);
    tutorial().Tutorial2Started = true;
    if (!area) {
        tutorial().DontOpenMissions = false;
        co_return;
    }
    co_await Seconds(secondsBeforeAttack);

    Settings::SetInt(Progress::pveAttack, 0);
    // Closing the army screen shows the main screen again, which the taps that follow depend on.
    UI_Main::instanse()->SetStatus(false);
    CloseAllPanels();
    hud().ToggleButtons(false);
    area->RevealArea();
    co_await Stage(_pveAttackTimeline);
    Say(Hero, "Look! Our scouts have just discovered a lost landmark", [this] { PVEAttack(); });
}

void PVETutorials::PVEAttack() {
    const auto next = [this] { PVEAttack(); };
    switch (_pveattacksteps++) {
    case 0: return Say(Hero, "And Its Guarded By a Giant Gloomfied Boss, Lets Defeat Him!", next);
    case 1:
        tutorial().DontOpenMissions = false;
        _pveAttackCast->SetActive(false);
        _AttackFinger->SetActive(true);
        return homeEvents.campaignChosen.Raise(firstArea);
    case 2: _AttackFinger->SetActive(false); return camera().SetEnabled(true);
    case 3:
        LookHome();
        return Say(Hero, "It'll take some time but we'll get there. Humanity needs us to be persistent!", next);
    case 4:
        hud().ToggleButtons(true);
        Progress::MarkDone(Progress::pveAttack);
        Run(ccl2SylvaDialogues());
    }
}

Routine PVETutorials::ccl2SylvaDialogues() {
    constexpr int pressesOfLastLine = 2;
    co_await Say(Hero, "Slowly but surely we can recover the Earth to its former glory.");
    for (int press = 0; press < pressesOfLastLine; ++press)
        co_await Say(Hero, "We must avoid any type of pollution. The gloomrot festers and feeds on it!");
}

void PVETutorials::CCLvl3TutorialStart() {
    Run(CCLvl3TutorialStartWithDelay());
}

// A player may beat the start to the defence, which then leads the tutorial itself. A base that is built anew brings a
// command center that asks again; the start that comes second finds the base taken by the first one's lines, and the
// defence called for by the time the base is free again.
Routine PVETutorials::CCLvl3TutorialStartWithDelay() {
    do {
        do
            co_await Seconds(secondsBetweenDefenceChecks);
        while (!Tutorial::completed() || !IsBaseFree());
        co_await Seconds(secondsBeforeDefence);
        if (_pvedefencesteps > 0 || Progress::IsDone(Progress::pveDefence))
            co_return;
    } while (!IsBaseFree());

    _defenceBegun = true;
    CloseAllPanels();
    UI_Main::instanse()->SetStatus(false);
    hud().ToggleButtons(false);
    Say(Hero, "We're making great progress!", [this] { PVEDefence(); });
}

Routine PVETutorials::PVEDefenceStart() {
    tutorial().Tutorial3Started = true;
    co_await Stage(_pveTimeline);
    Say(Hero, "Shss! look some gloomfiends have sneaked up to our base", [this] { PVEDefence(); });
}

void PVETutorials::PVEDefence() {
    switch (_pvedefencesteps++) {
    case 0: Run(PVEDefenceStart()); break;
    case 1:
        _pveDefenceCast->SetActive(false);
        LookHome();
        UI_Main::instanse()->SetStatus(true);
        hud().Present(*hud().DefenceButton);
        _DefenceButtonFinger->SetActive(true);
        break;
    case 2:
        Say(Builder, "They'll be attacking each day it seems, the higher we rank the better the rewards each day!",
            [this] { PVEDefence(); });
        break;
    case 3: hud().ToggleButtons(true); Progress::MarkDone(Progress::pveDefence);
    }
}

Routine PVETutorials::Stage(Ref<Object> timeline) {
    camera().SetEnabled(false);
    timeline->SetActive(true);
    co_await Seconds(timeline->Get<Timeline>()->duration());
    timeline->SetActive(false);
    camera().Target = camera().object().position;
    camera().zoom = Camera::main()->size;
    camera().SetEnabled(true);
}

void PVETutorials::CloseAllPanels() {
    UI_Shop::instanse()->SetStatus(false);
    // Closing the settings shows an advertisement, even if they were not open.
    if (UI_Settings::instanse()->isActive())
        UI_Settings::instanse()->Close();
    UI_Build::instanse()->Cancel();
    UI_Train::instanse->Close();
    UI_BuildingUpgrade::instanse()->Close();
    DropSelection();
    UI_Search::instanse()->SetStatus(false);
    UI_PrivacyPolicy::instanse()->Close();
    UI_SummonPortal::instanse()->SetStatus(false);
}

} // namespace Velmor::Tarrowind
