/*
 * Keeps the display over the home base current and turns its buttons into events on `homeEvents`.
 * Account data comes in two ways: headerChanged redraws the name, trophies, level and experience,
 * while homeSynced rebuilds the base, but only if this screen is active and neither the war layout
 * nor the scout screen is open. SetStatus leads in and out; it moves `_active` and the visible
 * elements together, except in the defence, where it touches the elements alone. Update goes by
 * `_active`, so it rests while the screen is inactive.
 */
#include "game/screens/home/UI_Main.h"

#include "ads/Corvanta.h"
#include "data/Rules.h"
#include "data/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Player.h"
#include "game/common/SoundManager.h"
#include "game/common/Tools.h"
#include "game/common/Tutorial.h"
#include "game/screens/home/HomeEvents.h"
#include "game/world/OpenScreens.h"
#include "game/world/building/Building.h"
#include "game/world/campaign/CampaignGrid.h"
#include "game/world/campaign/CampaignManager.h"
#include "game/world/grid/BuildGrid.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_Main);

namespace {

// The lowest command center level that shows the defence button: at level 2 it is hidden, at level
// 3 it appears.
constexpr int levelForDefense = 3;

void Open(const Event<>& screen, SoundType cue) {
    SoundManager::PlaySound(cue);
    screen.Raise();
}

/// What the buildings that wait for their records cost, leaving out those whose record the amounts already pay for.
/// One placed on a campaign area leaves the list only when the areas are synced, which comes after this.
Amounts UnconfirmedCosts() {
    const auto& listed = Player::instanse()->data->campaignBuildings;
    Amounts total;
    for (const Ref<Building>& building : BuildGrid::instanse()->unidentifiedBuildings) {
        const Ref<CampaignGrid>& area = building->campaignGrid;
        // The lambda dereferences `area`, so the test for a null `area` has to stay first in the
        // condition below. A building without an area is counted without a look at the records. If
        // two wait at 100 and 250 gold, and the second stands on an area that already lists it,
        // the total is 100.
        const auto isItsRecord = [&](const auto& record) { return area->IsRecordOf(*record, *building); };
        if (!area || std::ranges::none_of(listed, isItsRecord))
            total += building->placeCost;
    }
    return total;
}

} // namespace

void UI_Main::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _usernameText, _xpText, _trophiesText, _levelText, _xpBar, _buildersText, _shieldText,
                      _pveDefenseButton, _clanButton, _battleReportsNew, _loadingScreen));

    fields.Action("OpenShop", this, &UI_Main::ShopButtonClicked);
    fields.Action("OpenSearch", this, &UI_Main::BattleButtonClicked);
    fields.Action("OpenDefence", this, &UI_Main::PVEDefenseButtonClicked);
    fields.Action("OpenArmy", this, &UI_Main::TrainUnitsButtonClicked);
    fields.Action("OpenSettings", this, &UI_Main::SettingsButtonClicked);
    fields.Action("OpenChat", this, &UI_Main::ChatButtonClicked);
    fields.Action("OpenClan", this, &UI_Main::ClanButtonClicked);
    fields.Action("OpenRanking", this, &UI_Main::RankingButtonClicked);
    fields.Action("OpenReports", this, &UI_Main::BattleReportsButtonClicked);
    fields.Action("AddGems", this, &UI_Main::AddGems);
    fields.Action("AddShield", this, &UI_Main::AddShield);
    fields.Action("BuyResource", this, &UI_Main::BuyResource);
    fields.Action("ShowCampaign", this, &UI_Main::ShowCampaign);
}

void UI_Main::OnCreate() {
    _instance = this;
    OpenScreens::Watch(Screen::main, this, _active);
    _loadingScreen->SetActive(true);

    Player::events.unreadBattleReportsChanged.Subscribe(this, &UI_Main::ChangeUnreadBattleReports);
    Player::events.headerChanged.Subscribe(this, &UI_Main::ShowHeader);
    // An early return leaves `taken` untouched, so this screen lays no claim to a sync that it did
    // not show.
    Player::events.homeSynced.Subscribe(this, [this](bool& taken) {
        if (!_active || OpenScreens::AnyOpen({Screen::warLayout, Screen::scout}))
            return;
        taken = true;
        DataSynced();
        // Comes after DataSynced, so the costs are summed over the buildings that still wait once
        // the base has been rebuilt.
        Player::instanse()->ChargeUnconfirmed(UnconfirmedCosts());
    });
}

void UI_Main::Start() {
    After(loadingSeconds, [this] {
        _loadingScreen->SetActive(false);
        SoundManager::PlaySound(SoundType::GameMusic);
        // Reads the command center's level only now, when the title picture goes, and not at
        // creation.
        RestoreDefenseButton();
    });
}

void UI_Main::Update() {
    if (!_active)
        return;
    const Data::Player& player = *Player::instanse()->data;
    const double shield = player.nowTime.SecondsUntil(player.shield);
    // Rounded down, so 59.9 seconds read as 59. The last fraction of a second still counts as a
    // shield and reads as zero seconds; "None" appears from exactly 0 downwards.
    _shieldText->SetText(shield > 0 ? Tools::SecondsToTimeFormat(std::floor(shield)) : "None");
    // Set on every frame, so the button turns up as soon as the tutorial is completed, without an
    // event for it.
    _clanButton->SetActive(Tutorial::completed());
}

// Entering asks for a sync at once; leaving raises `leaving` before the elements are hidden. The
// banner follows `status` in either case, the defence included.
void UI_Main::SetStatus(bool status, bool isPVEDefenseBattle) {
    if (status)
        Player::instanse()->RushSyncRequest();
    else
        OnLeave();
    // During the defence `_active` keeps its value, so syncs still rebuild the base and the
    // shield's time still runs under the hidden display.
    if (!isPVEDefenseBattle)
        _active = status;
    _elements->SetActive(status);

    if (status)
        Corvanta::ShowBanner(Corvanta::Placeholders::GamePlay);
    else
        Corvanta::hideBanner();
}

void UI_Main::DataSynced() {
    const auto player = Player::instanse()->data;
    _rebuild.Run(*player);
    // Read after the rebuild, so the text matches the grid as it now stands. Five workers with two
    // of them busy read "3/5".
    _buildersText->SetText(fmt::format("{}/{}", availableWorker() - availableBusyWorkers(), availableWorker()));
}

void UI_Main::ShowHeader() {
    const Data::Player& player = *Player::instanse()->data;
    // The name is kept encoded in the player's data and has to be decoded before it is shown.
    _usernameText->SetText(Data::DecodeString(player.name));
    _trophiesText->SetText(std::to_string(player.trophies));
    _levelText->SetText(std::to_string(player.level));
    _xpText->SetText(std::to_string(player.xp));
    const int required = Data::GetNexLevelRequiredXp(player.level);
    // A requirement below 1 leaves the bar empty instead of dividing by zero. The casts keep the
    // fraction: 150 of 600 fills 0.25, where whole numbers would give 0.
    _xpBar->SetFill(required < 1 ? 0 : static_cast<float>(player.xp) / static_cast<float>(required));
}

// Counts the busy workers too, despite the name. The free ones are this number less
// availableBusyWorkers().
int UI_Main::availableWorker() const {
    return BuildGrid::instanse()->workers.all;
}

int UI_Main::availableBusyWorkers() const {
    return BuildGrid::instanse()->workers.busy;
}

bool UI_Main::haveAvailableBuilder() const {
    return BuildGrid::instanse()->workers.anyFree();
}

void UI_Main::ChangeUnreadBattleReports(int count) {
    _battleReportsNew->SetActive(count > 0);
}

void UI_Main::ShowDefenseButton(bool shown) {
    _pveDefenseButton->SetActive(shown);
}

void UI_Main::RestoreDefenseButton() {
    ShowDefenseButton(Player::instanse()->commandcenterLevel() >= levelForDefense);
}

void UI_Main::ShopButtonClicked() {
    Open(homeEvents.openShop, SoundType::UIPanelOpen);
    SetStatus(false);
    homeEvents.closeMissions.Raise();
    // Closing the missions asks for the banner again.
    Corvanta::hideBanner();
}

// The search is raised while this screen is still active, and only then does the screen step down.
// SetStatus(false) also cancels a placement and hides the banner, which the handlers that only
// raise an event do not do.
void UI_Main::BattleButtonClicked() {
    Open(homeEvents.openSearch, SoundType::UIPanelOpen);
    SetStatus(false);
}

void UI_Main::PVEDefenseButtonClicked() {
    Tutorial::Show(tutorial().DefenceButtonFinger, false);
    Open(homeEvents.openWavePanel, SoundType::UIPanelOpen);
}

void UI_Main::TrainUnitsButtonClicked() {
    Open(homeEvents.openArmy, SoundType::UIPanelOpen);
}

void UI_Main::SettingsButtonClicked() {
    Open(homeEvents.openSettings, SoundType::UIPanelOpen);
}

void UI_Main::ChatButtonClicked() {
    Open(homeEvents.openChat, SoundType::UIClick);
}

void UI_Main::ClanButtonClicked() {
    Open(homeEvents.openClan, SoundType::UIClick);
}

void UI_Main::RankingButtonClicked() {
    Open(homeEvents.openRanking, SoundType::UIClick);
}

void UI_Main::BattleReportsButtonClicked() {
    Open(homeEvents.openBattleReports, SoundType::UIClick);
}

void UI_Main::AddGems() {
    SoundManager::PlaySound(SoundType::UIClick);
}

void UI_Main::AddShield() {
    SoundManager::PlaySound(SoundType::UIClick);
}

void UI_Main::BuyResource() {
    SoundManager::PlaySound(SoundType::UIClick);
}

void UI_Main::ShowCampaign() {
    CampaignManager::Instance()->SetStatus(true);
}

void UI_Main::OnLeave() {
    homeEvents.leaving.Raise();
}

void UI_Main::printLog(std::string_view message) {
    // The message is an argument and not the format string, so braces inside it are printed as
    // they are.
    spdlog::debug("{}", message);
}

} // namespace Velmor::Tarrowind
