/*
 * Prices the next level of the selected building and starts the upgrade. `Open` finds the
 * building's record, takes the server's row for the next level, and lets `UpgradeCheck` decide
 * whether the button is allowed. A null `_serverBuilding` means that there is no next level: the
 * panels switch on it and `Upgrade` refuses to start. `_allowed` sends a click either to `Upgrade`
 * or to the error sound.
 */
#include "game/screens/home/UI_BuildingUpgrade.h"

#include "data/Rules.h"
#include "engine/flow/Tweens.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/AssetsBank.h"
#include "game/common/Player.h"
#include "game/common/Price.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/common/Tools.h"
#include "game/common/UI_Animator.h"
#include "game/screens/home/UI_RequiredBuilding.h"
#include "game/screens/home/UpgradeCheck.h"
#include "game/world/OpenScreens.h"
#include "game/world/building/Construction.h"
#include "game/world/grid/BuildGrid.h"
#include "protocol/BaseMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_BuildingUpgrade);

namespace {

constexpr Color ink = Color::FromRgb(0x4A2C17);
constexpr Color redInk = Color::FromRgb(0xC8372D);
constexpr float pulseScale = 1.1f;
constexpr float pulseSeconds = 0.5f;

} // namespace

void UI_BuildingUpgrade::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _maxLevelPanel, _detailsPanel, _titleLevel, _titleBuilding, _icon, _defaultIcon,
                      _prices, _reqTime, _upgradeButton, _upgradeSprite, _requiredBuildingPanel, _requiredBuildingGrid,
                      _requiredBuilding, _townHallRequiredPanel, _townHallRequiredText));
    fields.Action("Close", this, &UI_BuildingUpgrade::Close);
    fields.Action("Upgrade", [this] { _allowed ? Upgrade() : PlayErrorSound(); });
}

void UI_BuildingUpgrade::OnCreate() {
    _instance = this;
    OpenScreens::Watch(Screen::upgrade, this, _active);
    _elements->SetActive(false);
}

// Once the reference to the building is empty, an open dialog closes itself, without the click
// sound.
void UI_BuildingUpgrade::Update() {
    if (_active && !_selectedInstanse)
        Close2();
}

// A building must be selected, as it is dereferenced at once. If no record has its `databaseID`,
// the dialog does not open.
void UI_BuildingUpgrade::Open() {
    _selectedInstanse = Building::selectedInstanse;
    const Player& player = *Player::instanse();
    const auto& records = player.data->buildings;
    const auto found = std::ranges::find(records, _selectedInstanse->databaseID, &Data::Building::databaseID);
    if (found == records.end())
        return;
    const Data::Building& record = **found;

    _titleBuilding->SetText(Language::GetBuildingName(record.id));
    const Sprite* icon = AssetsBank::GetBuildingIcon(record.id, record.level);
    _icon->SetSprite(icon ? icon : _defaultIcon);

    // The command center stops at `maxTownHallLevel` even if the server has a row beyond it. For
    // other kinds the lookup alone decides.
    const bool capped = record.id == Data::BuildingID::commandcenter && record.level >= Data::maxTownHallLevel;
    _serverBuilding = capped ? nullptr : player.GetServerBuilding(record.id, record.level + 1);
    _maxLevelPanel->SetActive(!_serverBuilding);
    _detailsPanel->SetActive(_serverBuilding != nullptr);
    if (_serverBuilding)
        ShowDetails(record);
    ShowObstacles(_serverBuilding ? UpgradeCheck::Of(record, *_serverBuilding) : UpgradeCheck());

    _active = true;
    _elements->Get<UI_Animator>()->Open();
}

void UI_BuildingUpgrade::ShowDetails(const Data::Building& record) {
    _titleLevel->SetText(text("Upgrade to Level ", "ارتقاء به سطح ") + std::to_string(record.level + 1));
    _reqTime->SetText(Tools::SecondsToTimeFormat(_serverBuilding->buildTime));
    const Amounts price = PriceOf(*_serverBuilding);
    for (ResourceKind resource : Data::valuesOf<ResourceKind>) {
        // The labels are indexed by the value of `ResourceKind`, so `_prices` must be filled in
        // that order.
        Text& label = *_prices.at(static_cast<size_t>(resource));
        label.SetText(std::to_string(price[resource]));
        // Having exactly the price is enough: 500 of 500 stays in ink, 499 turns red.
        label.SetColor(Player::instanse()->resources()[resource] >= price[resource] ? ink : redInk);
    }
}

void UI_BuildingUpgrade::ShowObstacles(const UpgradeCheck& check) {
    check.passed() ? AssignUpgradeButton() : AssignErrorSound();

    _townHallRequiredPanel->SetActive(!check.reason.empty());
    _townHallRequiredText->SetText(check.reason);
    _requiredBuildingPanel->SetActive(!check.missing.empty());
    // The rows of the previous check go first, or they would pile up each time the dialog opens.
    ClearBuildings();
    for (const auto& [id, count] : check.missing)
        _requiredBuilding.Instantiate<UI_RequiredBuilding>(_requiredBuildingGrid)->Initialize(id, count);
}

void UI_BuildingUpgrade::AssignUpgradeButton() {
    _allowed = true;
    _upgradeButton->image()->SetSprite(_upgradeSprite.at(0));
}

void UI_BuildingUpgrade::AssignErrorSound() {
    // The button is only redrawn, not disabled, so that a refused click can still answer with the
    // sound and the pulse.
    _allowed = false;
    _upgradeButton->image()->SetSprite(_upgradeSprite.at(1));
}

void UI_BuildingUpgrade::ClearBuildings() {
    _requiredBuildingGrid->DestroyChildren();
}

void UI_BuildingUpgrade::Upgrade() {
    // A worker who was free when the dialog opened may be busy by now, so this is asked at the
    // click. If none is free, the dialog closes and nothing is sent.
    if (!_serverBuilding || !_selectedInstanse || !BuildGrid::instanse()->workers.anyFree())
        return Close();
    // The construction starts here before the request goes out, and no answer is waited for.
    _selectedInstanse->construction().Begin(_serverBuilding->buildTime);
    Send(Request::Upgrade{_selectedInstanse->databaseID});
    Close2();
    SoundManager::PlaySound(SoundType::UpgradeStart);
}

void UI_BuildingUpgrade::PlayErrorSound() {
    Object& reason = _townHallRequiredText->object();
    _pulse.Cancel();
    // A cancelled pulse can leave the text enlarged, and the next one would then start from that
    // size.
    reason.scale = Vec2(1);
    _pulse = tweens().Scale(reason, pulseScale, pulseSeconds).SetEase(Ease::OutBack).Yoyo(2);
    SoundManager::PlaySound(SoundType::ErrorSound);
}

void UI_BuildingUpgrade::Close() {
    SoundManager::PlaySound(SoundType::UIClick);
    Close2();
}

// Hides the dialog at once, without the animator that opened it.
void UI_BuildingUpgrade::Close2() {
    _active = false;
    ClearBuildings();
    _elements->SetActive(false);
}

} // namespace Velmor::Tarrowind
