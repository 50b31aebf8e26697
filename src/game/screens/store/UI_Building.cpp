/*
 * Draws one shop card for a kind and level of building, and starts placing it when clicked.
 * Initialize combines the server's row with the player's allowance to fill in price, time and
 * count and to decide whether the card can be pressed. For worker cabins it also writes the price
 * into the shared row, so it has to run before the placing that charges it. A click works out
 * whether the building goes to the home base or to the campaign area in view, then hands over to
 * the shop.
 */
#include "game/screens/store/UI_Building.h"

#include "data/BuildingKinds.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/AssetsBank.h"
#include "game/common/MessageBox.h"
#include "game/common/Player.h"
#include "game/common/Price.h"
#include "game/common/SoundManager.h"
#include "game/common/Tools.h"
#include "game/common/Tutorial.h"
#include "game/screens/home/UI_Info.h"
#include "game/screens/store/Allowance.h"
#include "game/screens/store/UI_Shop.h"
#include "game/world/camera/CameraController.h"
#include "game/world/campaign/CampaignGrid.h"
#include "game/world/campaign/CampaignManager.h"

#include <fmt/format.h>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_Building);

namespace {

using enum Data::BuildingID;

/// In gems, by the number of cabins that the player has.
constexpr std::array cabinPrices{0, 250, 500, 1000, 2000};
constexpr Color unaffordable{0.5f, 0.5f, 0.5f};

bool IsAskedForByStorageLesson(Data::BuildingID id) {
    return (id == mine || id == vault || id == battery) && Settings::GetInt(Tutorial::Key::buildStorages) == 1;
}

/// The campaign area that a building of this kind would go to; null for the home base.
Ref<CampaignGrid> AreaFor(Data::BuildingID id) {
    // Only power plants and ornaments can stand in a campaign area. Other kinds go to the home
    // base even while the camera is over the campaign.
    if (id != powerplant && !IsOrnament(id))
        return nullptr;
    const auto number = CameraController::instanse()->IsCameraAtCampaign();
    // The test is for whether a number is present, not for its value.
    return number ? CampaignManager::Instance()->Area(*number) : nullptr;
}

void Alert(const std::string& message) {
    const auto closeOnPress = [](int layoutIndex, int) {
        if (layoutIndex == MessageBox::alert)
            MessageBox::Close();
    };
    MessageBox::Open(MessageBox::alert, MessageBox::usualDim, true, closeOnPress, {message}, {"OK"});
}

} // namespace

void UI_Building::Describe(Fields& fields) {
    fields.Add(FIELDS(_button, _icon, _resourceIcon, _titleText, _resourceText, _timeText, _countText));
    fields.Add(FIELDS(_tutorialArrow, _highlight));
    fields.Action("Clicked", this, &UI_Building::Clicked);
    fields.Action("Info", this, &UI_Building::Info);
}

void UI_Building::Initialize(bool haveWorker) {
    _titleText->SetText(Language::GetBuildingName(id, level));
    if (const Sprite* icon = AssetsBank::GetBuildingIcon(id, level))
        _icon->SetSprite(icon);

    const auto row = Player::instanse()->GetServerBuilding(id, level);
    // Without a row there is no price or build time to show, so the card is filled with neutral
    // values and cannot be pressed.
    if (!row) {
        ShownCost().Show(*_resourceIcon, *_resourceText);
        _resourceText->SetColor(Colors::white);
        _timeText->SetText("0");
        _countText->SetText("0/0");
        _button->SetInteractable(false);
        return;
    }

    const auto allowance = Allowance::Of(id);
    // A kind with no limit at this command center level reads "0/0", and hasRoom is false for it,
    // which keeps the button dead.
    _countText->SetText(allowance.limit ? fmt::format("{}/{}", allowance.have, *allowance.limit) : "0/0");
    _timeText->SetText(Tools::SecondsToTimeFormat(row->buildTime));
    // Called on its own line, not inside the condition below, because it must draw the price and
    // update the row even when no worker is free.
    const bool affordable = ShowPrice(*row, allowance.have);
    _button->SetInteractable(haveWorker && allowance.hasRoom() && affordable);
    // Marks a storage building the tutorial is asking for, until the player owns one of that kind.
    _highlight->SetActive(allowance.have == 0 && IsAskedForByStorageLesson(id));
}

bool UI_Building::ShowPrice(Data::ServerBuilding& row, int have) {
    const bool inGems = ShownCost::Of(PriceOf(row)).resource == ResourceKind::gems;
    const bool soldOut = inGems && have >= std::ssize(cabinPrices);
    // The placement bar charges what the shared row says.
    if (inGems && id == workercabin)
        row.requiredGems = soldOut ? 0 : cabinPrices[have];

    // The price is taken from the row again, since the cabin step may just have changed it.
    ShownCost::Of(PriceOf(row)).Show(*_resourceIcon, *_resourceText);
    if (soldOut)
        _resourceText->SetText("none");
    const bool affordable = Player::instanse()->CanAfford(PriceOf(row));
    _resourceText->SetColor(affordable ? Colors::white : unaffordable);
    return affordable;
}

void UI_Building::Clicked() {
    if (std::exchange(_isClicked, true))
        return;
    SoundManager::PlaySound(SoundType::UIClick);
    _tutorialArrow->SetActive(false);

    const auto area = AreaFor(id);
    // Enemies in the area are reported first, ahead of the rule of one power plant per area. With
    // no area both tests are passed over.
    if (area && !area->gloomfiendsKilled)
        Alert("You need to clean all gloomfiends first.");
    else if (area && id == powerplant && area->powerPlantInstalled)
        Alert("You can install additional power plant on main base.");
    else
        UI_Shop::instanse()->PlaceBuilding(id, std::nullopt, level, area);
}

void UI_Building::Info() {
    SoundManager::PlaySound(SoundType::UIClick);
    UI_Info::instanse()->OpenBuildingInfo(id, level);
}

} // namespace Velmor::Tarrowind
