/*
 * Turns a pressed option into its effect on whatever is selected. The public CarryOut finds the
 * selected building or obstacle and passes it to a helper, which raises a screen's event, opens a
 * screen directly or sends a request to the server. Helpers that spend gems or gold compare the
 * price with the player's local balance first, and send nothing when it falls short. Nothing is
 * kept here between calls: selection, balance and tutorial state all live in other objects.
 */
#include "app/OptionActions.h"

#include "game/common/MessageBox.h"
#include "game/common/Player.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/common/Tutorial.h"
#include "game/screens/home/HomeEvents.h"
#include "game/screens/home/UI_BuildingUpgrade.h"
#include "game/screens/home/UI_Info.h"
#include "game/world/actors/Hero.h"
#include "game/world/building/Construction.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/obstacles/ObstacleBuilding.h"
#include "game/world/obstacles/ObstacleBuildingManager.h"
#include "protocol/ArmyMessages.h"
#include "protocol/BaseMessages.h"

namespace Velmor::Tarrowind {

namespace {

void Click() {
    SoundManager::PlaySound(SoundType::UIClick);
}

void Open(const Event<>& screen) {
    screen.Raise();
    Click();
}

// A balance equal to the price is enough: 50 gems pay for a price of 50.
bool HasGems(int price) {
    return Player::instanse()->data->gems >= price;
}

void FinishInstantly(Building& building) {
    if (!building.isCons() || !HasGems(building.construction().instantPrice()))
        return;
    Click();
    BuildGrid::instanse()->InstantBuild(building);
    // Only a finish that went out ends the tutorial's speed-up step: a refused one leaves it waiting.
    if (std::exchange(tutorial().InstantTutorial, false)) {
        // The exchange has already cleared the flag, so a later instant finish does not raise the
        // completion event again.
        Tutorial::Show(tutorial().InstantArrow, false);
        tutorial().BuildTutorialComplete.Raise();
    }
}

// Does nothing, not even the click, without a hero, without a running regeneration or with too few
// gems. The hero is completed locally before the request goes out, without waiting for an answer.
void RegenerateHero(const Ref<Hero>& hero) {
    if (!hero || !hero->startRegen() || !HasGems(hero->RegenCost()))
        return;
    Click();
    hero->CompleteRegen();
    Send(Request::InstantRegen{hero->data->databaseID});
}

void Train() {
    homeEvents.openTraining.Raise();
    SoundManager::PlaySound(SoundType::UIPanelOpen);
    if (tutorial().TrainTutorial)
        tutorial().TrainTroopsTutorial.Raise();
}

void Boost(const Building& building) {
    if (!UI_BuildingOptions::instanse()->canDo)
        return;
    Send(Request::Boost{building.databaseID});
    Click();
}

// The request goes out only if RemoveObstacle agrees, but with enough gold the selection is
// released either way. With too little gold the tap just clicks and the selection stays.
void Remove(ObstacleBuilding& obstacle) {
    if (Player::instanse()->playerGold >= obstacle.price()) {
        if (obstacle.RemoveObstacle())
            Send(Request::ConsumeObstacleResource{obstacle.type});
        ObstacleBuildingManager::instance()->ReleaseSelection();
    }
    Click();
}

// For an obstacle that is itself a Building. The price comes from the option strip, not from the
// building, so the strip must still describe this one.
void Remove(const Building& obstacle) {
    if (Player::instanse()->playerGold >= UI_BuildingOptions::instanse()->obstacleRemoveCost)
        Send(Request::CampaignRemove{obstacle.databaseID});
    else
        MessageBox::Notice("You do not have enough gold.", "OK");
    Click();
}

void CarryOut(BuildingOption option, Building& building) {
    switch (option) {
    case BuildingOption::info: Click(); return UI_Info::instanse()->OpenBuildingInfo(building.id, building.level());
    case BuildingOption::upgrade: UI_BuildingUpgrade::instanse()->Open(); return Click();
    case BuildingOption::heroUpgrade: return Open(homeEvents.openHeroUpgrade);
    case BuildingOption::heroUpgradeInstant: return Open(homeEvents.finishHeroUpgrade);
    case BuildingOption::instant: return FinishInstantly(building);
    case BuildingOption::instantRegen: return RegenerateHero(building.currentHero);
    case BuildingOption::train: return Train();
    case BuildingOption::clan: return Open(homeEvents.openClan);
    case BuildingOption::spell: return Open(homeEvents.openSpells);
    case BuildingOption::research: return Open(homeEvents.openResearch);
    case BuildingOption::summon: return Open(homeEvents.summonHero);
    case BuildingOption::remove: return Remove(building);
    case BuildingOption::boost: return Boost(building);
    }
}

} // namespace

// A selected building takes precedence over a selected obstacle. An obstacle on its own answers
// only to remove: info, for example, then does nothing.
void CarryOut(BuildingOption option) {
    const Ref<ObstacleBuilding> obstacle = ObstacleBuildingManager::instance()->selectedObstacle;
    if (Building::selectedInstanse)
        CarryOut(option, *Building::selectedInstanse);
    else if (obstacle && option == BuildingOption::remove)
        Remove(*obstacle);
}

} // namespace Velmor::Tarrowind
