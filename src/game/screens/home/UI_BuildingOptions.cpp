/*
 * Fills and animates the strip for the building or obstacle that is selected. Selection events
 * drive it: opening hides all panels, shows the ones that apply with their prices, and plays them
 * in. Since everything is hidden first, an offer that does not apply can simply return.
 * `PlayAnimation` then reads the choice back from which panels are active, so the offers have to
 * be made before it runs.
 */
#include "game/screens/home/UI_BuildingOptions.h"

#include "data/BuildingKinds.h"
#include "data/Rules.h"
#include "data/SharedState.h"
#include "engine/scene/Fields.h"
#include "game/common/Player.h"
#include "game/common/Tutorial.h"
#include "game/screens/home/HomeEvents.h"
#include "game/screens/home/OptionButton.h"
#include "game/world/OpenScreens.h"
#include "game/world/actors/Hero.h"
#include "game/world/building/Construction.h"
#include "game/world/obstacles/ObstacleBuilding.h"
#include "game/world/obstacles/ObstacleBuildingManager.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_BuildingOptions);

namespace {

using Data::BuildingID;
using Option = BuildingOption;

constexpr float stagger = 0.05f;

bool HasLevels(BuildingID id) {
    return !IsObstacle(id) && !IsOrnament(id) && id != BuildingID::workercabin && id != BuildingID::portal;
}

bool TrainsTroops(BuildingID id) {
    return id == BuildingID::barracks || (id == BuildingID::camp && !tutorial().TutorialOnGoing);
}

int Gems() {
    return Player::instanse()->data->gems;
}

} // namespace

void UI_BuildingOptions::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _allButtons));
}

void UI_BuildingOptions::OnCreate() {
    _instance = this;
    _elements->SetActive(false);

    // A scout does not open the strip, nor does any building while
    // `Data::isGloomFiendDefenseReady` is set. Deselecting closes it without either condition.
    Building::events.selected.Subscribe(this, [this](const Building& building) {
        if (!building.scout && !Data::isGloomFiendDefenseReady)
            SetStatus(true);
    });
    Building::events.deselected.Subscribe(this, [this](const Building&) { SetStatus(false); });
    ObstacleBuilding::selectionChanged.Subscribe(
        this, [this](const ObstacleBuilding&, bool selected) { ObstacleBuildingSetStatus(selected); });
}

// If no panel has this option, the index equals the size of the list and `at` throws instead of
// reading past the end.
OptionButton& UI_BuildingOptions::panel(BuildingOption option) const {
    const auto found = std::ranges::find(_allButtons, option, &OptionButton::option);
    return *_allButtons.at(static_cast<size_t>(found - _allButtons.begin()));
}

// Compares the object itself, so a hit on a child of the button finds nothing.
std::optional<BuildingOption> UI_BuildingOptions::OptionOf(const Object& hit) const {
    for (const Ref<OptionButton>& candidate : _allButtons)
        if (candidate->button == &hit)
            return candidate->option;
    return std::nullopt;
}

Object& UI_BuildingOptions::ButtonOf(BuildingOption option) const {
    return *panel(option).button;
}

void UI_BuildingOptions::HideAll() {
    for (const Ref<OptionButton>& button : _allButtons)
        button->Show(false);
}

// Closing leaves the panels as they are, because `PlayAnimation` slides out only those still
// active. If another screen than the main one is open, the strip opens with every panel hidden.
void UI_BuildingOptions::SetStatus(bool status) {
    if (status && Building::selectedInstanse) {
        HideAll();
        // Only there does the dispatcher carry options out.
        if (OpenScreens::IsOpen(Screen::main))
            OfferFor(*Building::selectedInstanse);
    }
    PlayAnimation(status);
}

// Here the panels are hidden on closing too, so nothing slides out and the strip is switched off
// after a delay of 0.
void UI_BuildingOptions::ObstacleBuildingSetStatus(bool status) {
    HideAll();
    if (const Ref<ObstacleBuilding> obstacle = ObstacleBuildingManager::instance()->selectedObstacle;
        status && obstacle) {
        panel(Option::remove).Show(true);
        panel(Option::remove).SetPrice(obstacle->price());
    }
    PlayAnimation(status);
}

void UI_BuildingOptions::OfferFor(const Building& building) {
    const bool standing = building.level() > 0;
    const bool idle = !building.pending() && !building.isCons();
    panel(Option::train).Show(TrainsTroops(building.id) && standing && !building.pending());
    panel(Option::spell).Show(building.id == BuildingID::spelllab && standing);
    panel(Option::research).Show(building.id == BuildingID::warforge && standing);
    OfferInstantFinish(building);
    OfferBoost(building);
    if (building.id == BuildingID::portal)
        OfferHeroOptions(building);

    // Until the tutorial is completed, the strip offers nothing beyond the options above.
    if (!Tutorial::completed())
        return;
    panel(Option::info).Show(true);
    panel(Option::upgrade).Show(idle && HasLevels(building.id));
    panel(Option::heroUpgrade).Show(idle && building.id == BuildingID::portal);
    CheckRemoveButton(building);
}

void UI_BuildingOptions::OfferInstantFinish(const Building& building) {
    const bool mustBeWaitedFor =
        !Tutorial::completed() && (building.id == BuildingID::blaster || building.id == BuildingID::barracks);
    // 0 stands for no construction under way. The button is hidden for it, as it is when finishing
    // would cost nothing.
    const int price = building.isCons() ? building.construction().instantPrice() : 0;
    panel(Option::instant).Show(price > 0 && !building.pending() && !mustBeWaitedFor);
    panel(Option::instant).SetPrice(price, Gems() >= price);
}

void UI_BuildingOptions::CheckRemoveButton(const Building& building) {
    // Level 0 is enough here, while the other offers ask for at least 1. Only a negative level is
    // turned away.
    if (!IsObstacle(building.id) || building.level() < 0 || building.isCons())
        return;
    const auto& rows = Player::instanse()->initializationData->serverBuildings;
    const auto row = std::ranges::find(rows, Data::NameOf(building.id), &Data::ServerBuilding::id);
    if (row != rows.end())
        obstacleRemoveCost = (*row)->requiredGold;
    panel(Option::remove).Show(true);
    panel(Option::remove).SetPrice(row != rows.end() ? obstacleRemoveCost : 0);
}

void UI_BuildingOptions::OfferBoost(const Building& building) {
    if (!building.collector() || building.level() < 1 || building.campaignGrid)
        return;
    const int price = Data::GetBoostResourcesCost(building.id, building.level());
    // Refreshed only when a collector gets this far, so it keeps the answer for the last one
    // offered.
    canDo = Gems() >= price;
    // The offer returns once the clock has passed the stored time: with a boost of 500 it is
    // hidden at 500 and shown at 501.
    panel(Option::boost).Show(building.data()->boost < Player::instanse()->data->nowTime);
    panel(Option::boost).SetPrice(price, canDo);
}

void UI_BuildingOptions::OfferHeroOptions(const Building& portal) {
    if (portal.level() < 1)
        return;
    if (portal.currentHero && Tutorial::completed()) {
        panel(Option::instantRegen).Show(portal.currentHero->startRegen());
        panel(Option::instantRegen).SetPrice(portal.currentHero->RegenCost());
    }
    int upgradeCost = 0;
    // The event is a question answered through the reference. If no subscriber sets it, the price
    // stays 0.
    homeEvents.heroUpgradeCost.Raise(upgradeCost);
    panel(Option::heroUpgradeInstant).Show(portal.heroUpgrading);
    panel(Option::heroUpgradeInstant).SetPrice(upgradeCost);
}

// Each active panel starts 0.05 s after the one before, and hidden ones take up no time. Three
// panels start at 0, 0.05 and 0.10 s, which leaves `delay` at 0.15, so on closing the strip is
// switched off after 0.30 s.
void UI_BuildingOptions::PlayAnimation(bool InAnim) {
    float delay = 0;
    for (const Ref<OptionButton>& button : _allButtons) {
        if (button->object().activeSelf()) {
            button->Play(InAnim, delay);
            delay += stagger;
        }
    }

    // A closing that is still waiting would otherwise switch off a strip that has just been opened
    // again.
    _close.Cancel();
    if (InAnim)
        _elements->SetActive(true);
    else
        _close = Run(Close(_elements, 2 * delay));
}

Routine UI_BuildingOptions::Close(Ref<Object> obj, float delay) {
    co_await Seconds(delay);
    obj->SetActive(false);
}

} // namespace Velmor::Tarrowind
