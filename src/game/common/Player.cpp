/*
 * Logs in to the server, keeps asking for syncs and turns the answers into the state that the
 * screens read. `Start` sends the login if there is a connection, `Authenticated` stores the
 * server's tables and asks for the first sync, and `Synced` adopts the new record, recounts the
 * resources and raises the events. `Update` times the later syncs, under the control of
 * `_connected`, `_updating` and `_inBattle`. Packets other than these two answers go to
 * `DispatchAnswer`. The static setters need `current`, which `OnCreate` sets.
 */
#include "game/common/Player.h"

#include "data/Rules.h"
#include "data/SharedState.h"
#include "engine/flow/Tweens.h"
#include "engine/graphics/Display.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/common/AccountBoxes.h"
#include "game/common/AnswerDispatcher.h"
#include "game/common/Loading.h"
#include "game/common/SceneIndex.h"
#include "game/common/Send.h"
#include "game/common/Tutorial.h"
#include "net/Client.h"
#include "net/Tessaline.h"
#include "platform/Application.h"
#include "platform/Credentials.h"
#include "platform/Device.h"
#include "protocol/AccountMessages.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(Player);

namespace {

constexpr float syncTime = 5;
constexpr float battleRefreshTime = 1;

Ref<Player> current;

// Both the ID and the level must match; the first such row is returned, or null.
template <class Row, class ID>
std::shared_ptr<Row> FindRow(const Data::List<Row>& rows, const ID& id, int level) {
    const auto found = std::ranges::find_if(rows, [&](auto& row) { return row->level == level && row->id == id; });
    return found != rows.end() ? *found : nullptr;
}

/// Amounts come from the server, so their sum may not fit.
void Add(int& total, int64_t amount) {
    // Summed in 64 bits: 2,000,000,000 plus 500,000,000 stops at 2,147,483,647 instead of
    // overflowing.
    total = static_cast<int>(std::clamp<int64_t>(total + amount, INT32_MIN, INT32_MAX));
}

void CloseQuietly() {
    if (const auto client = Net::Client::existing())
        client->Disconnect(false);
}

} // namespace

Ref<Player> Player::instanse() {
    return current;
}

bool Player::inBattle() {
    return current && current->_inBattle;
}

void Player::SetInBattle(bool inBattle) {
    current->_inBattle = inBattle;
}

bool Player::inPVEDefense() {
    return current && current->_inPVEDefense;
}

void Player::SetInPVEDefense(bool inPVEDefense) {
    current->_inPVEDefense = inPVEDefense;
}

void Player::Describe(Fields& fields) {
    fields.Add(FIELDS(_storePage));
}

void Player::OnCreate() {
    current = this;
    Display::AllowSleep(false);
}

void Player::Start() {
    Loading::Open();
    Net::Tessaline::OnPacketReceived.Subscribe(this, &Player::ReceivedPaket);
    Net::Tessaline::SubscribeToDisconnection(this, [this] { Desconnected(); });
    if (Net::Tessaline::isConnected())
        SendAuthRequest();
    else
        After(0, [this] { Desconnected(); });
}

void Player::OnDestroy() {
    Unsubscribe();
    // The tutorial's state is not part of this component, so it is reset by hand.
    tutorial() = {};
}

void Player::Unsubscribe() {
    Net::Tessaline::OnPacketReceived.Unsubscribe(this);
    Net::Tessaline::OnDisconnectedFromServer.Unsubscribe(this);
}

void Player::Update() {
    if (!_connected)
        return;
    // A sync leaves only when the timer has run out and the last one is answered. An answer after
    // 2 seconds means the next request goes out about 5 seconds after the last; an answer after 7
    // means it goes out on the next frame.
    if (_timer > 0) {
        _timer -= Time::delta();
    } else if (_inBattle) {
        _timer = battleRefreshTime;
        UpdateResourcesUI();
    } else if (!_updating) {
        _updating = true;
        _timer = syncTime;
        SendSyncRequest();
    }
    // Carries the record's clock on between syncs, in whole milliseconds: a frame of 0.0167
    // seconds adds 17. Each sync brings a new record, and so drops the rounding gathered in the
    // old one.
    data->nowTime += std::chrono::milliseconds(std::lround(Time::delta() * 1000.0));
}

void Player::ReceivedPaket(Packet& packet) {
    // The ID leads the packet and has to be read before a decoder takes the rest.
    const auto id = static_cast<RequestsID>(packet.ReadInt());
    if (id == RequestsID::AUTH)
        Authenticated(packet);
    else if (id == RequestsID::SYNC)
        Synced(packet);
    else
        DispatchAnswer(*this, id, packet);
}

void Player::SendAuthRequest() {
    using namespace Platform;
    try {
        Send(Request::Auth{Device::UniqueId(), Credentials::Get(password_key).value_or(""),
                           Settings::GetString(username_key),
                           fmt::format("Device Name: {} - Model: {} - Memory: {}", Device::Name(), Device::Model(),
                                       Device::MemoryMegabytes())});
    } catch (const CredentialError& failure) {
        AccountBoxes::ShowCredentialFailure(failure);
    }
}

void Player::Authenticated(Packet& packet) {
    Answer::Auth answer;
    Guard(typeid(Player), [&] { answer = Decode<Answer::Auth>(packet); });
    if (answer.status != Answer::success) {
        AccountBoxes::ShowRefusal();
        CloseQuietly();
        return;
    }

    _unreadBattleReports = answer.unreadBattleReports;
    events.unreadBattleReportsChanged.Raise(_unreadBattleReports);
    initializationData = answer.initializationData;
    const auto& versions = initializationData->versions;
    // The version must equal an entry of the list, and a missing list counts as expired.
    // `_connected` is still false here, so `Update` asks for nothing.
    if (!versions || std::ranges::count(*versions, Platform::Application::Version()) == 0) {
        AccountBoxes::ShowExpiredVersion();
        return;
    }

    // The next login reads this password back from the store, so a failure to keep it ends the
    // login before any sync.
    try {
        if (!initializationData->password.empty())
            Platform::Credentials::Set(password_key, initializationData->password);
    } catch (const Platform::CredentialError& failure) {
        AccountBoxes::ShowCredentialFailure(failure);
        return;
    }
    _timer = 0;
    // `_updating` is set because the first sync is sent right here; otherwise `Update` would send
    // a second one on the next frame.
    _connected = _updating = true;
    SendSyncRequest();
    Answered<Answer::Auth>().Raise(answer);
}

void Player::SendSyncRequest() {
    lastUpdateSent = Time::Now();
    Send(Request::Sync{Platform::Device::UniqueId()});
}

void Player::Synced(Packet& packet) {
    // Cleared first, so that an answer that cannot be handled does not end the syncing.
    _updating = false;
    const auto answer = Decode<Answer::Sync>(packet);
    if (answer.status != Answer::success)
        return;

    Adopt(answer.player);
    if (answer.player->banned) {
        // Set again after being cleared above, so that `Update` sends no further syncs for a
        // banned account.
        _updating = true;
        AccountBoxes::ShowBan();
    } else {
        lastUpdate = Time::Now();
    }
    Answered<Answer::Sync>().Raise(answer);
}

void Player::Adopt(const std::shared_ptr<Data::Player>& record) {
    // Without a command center the level counts as 0. At level 4, the campaigns that need level 4
    // or less are raised. `data` is replaced only later, in `SyncData`, so listeners to
    // `campaignUnlocked` still find the old record there.
    const auto center = std::ranges::find(record->buildings, Data::BuildingID::commandcenter, &Data::Building::id);
    Data::currentCommandCentre = center != record->buildings.end() ? (*center)->level : 0;
    for (const auto& campaign : initializationData->campaigns)
        if (campaign->commandcenterLevel <= Data::currentCommandCentre)
            events.campaignUnlocked.Raise(*campaign);

    SyncData(record);
    events.obstaclesDue.Raise(isReturnFromBattle);
    // Runs once, after the screens have received their first record, so the overlay does not lift
    // before there is something to show.
    if (!_isGameLoaded) {
        tutorial().StartTutorial.Raise();
        Loading::Close();
        _isGameLoaded = true;
    }

    if (!record->campaignBuildings.empty() && !Data::isPVEAttack)
        events.campaignBuildingsSynced.Raise(record->campaignBuildings);
    if (!record->campaignGloomfiends.empty())
        events.campaignGloomfiendsSynced.Raise(record->campaignGloomfiends);
    events.campaignMissionsSynced.Raise();
}

void Player::SyncData(std::shared_ptr<Data::Player> player) {
    // Replaced first, since the counting and the listeners below read `data`.
    data = std::move(player);
    CountBuildings();
    // Taken before `homeSynced`, whose listener may lower the stock through `ChargeUnconfirmed`.
    playerGold = _stock.gold;
    UpdateResourcesUI();
    if (_inPVEDefense)
        UpdatePVEDefenseResourcesUI();
    events.headerChanged.Raise();

    bool taken = false;
    events.homeSynced.Raise(taken);
    if (!taken)
        events.warLayoutSynced.Raise(taken);
    if (!taken)
        events.spellsSynced.Raise();
    events.trainingSynced.Raise();
}

// Adds up what the storages hold and can hold, with the command center counting toward all three
// resources. A vault with 500 of 1,000 gold and a command center with 200 of 2,000 give 700 of
// 3,000. The sums start from zero each time, but a key level keeps its former value if the record
// has no such building.
void Player::CountBuildings() {
    using enum Data::BuildingID;
    _stock = _capacity = {};
    for (const auto& building : data->buildings) {
        // The member pointer picks the same resource in both `_stock` and `_capacity`.
        const auto count = [&](Data::BuildingID storage, int Amounts::*resource, int held, int room) {
            if (building->id == storage || building->id == commandcenter) {
                Add(_stock.*resource, held);
                Add(_capacity.*resource, room);
            }
        };
        count(vault, &Amounts::gold, building->goldStorage, building->goldCapacity);
        count(battery, &Amounts::power, building->powerStorage, building->powerCapacity);
        count(warehouse, &Amounts::wood, building->woodStorage, building->woodCapacity);

        switch (building->id) {
        case commandcenter: _commandcenterLevel = building->level; break;
        case barracks: _barracksLevel = building->level; break;
        case factory: _darkBarracksLevel = building->level; break;
        case spelllab: _spellFactoryLevel = building->level; break;
        case gloomlab: _darkSpellFactoryLevel = building->level; break;
        default: break;
        }
    }
    ClampStock();
}

// With a capacity of 1,000, a stock of 1,200 becomes 1,000 and one of -50 becomes 0. The lower
// bound is applied last, so even a negative capacity gives 0, where `std::clamp` would require
// ordered bounds. Gems have no capacity and are left out.
void Player::ClampStock() {
    for (const auto resource : {&Amounts::gold, &Amounts::power, &Amounts::wood})
        _stock.*resource = std::max(std::min(_stock.*resource, _capacity.*resource), 0);
}

bool Player::CanAfford(const Amounts& price) const {
    return price.gold <= gold() && price.power <= power() && price.wood <= wood() && price.gems <= data->gems;
}

// A price of 450 against 300 gold leaves 0, not -150. The gems are taken from the record itself.
// Both changes last only until the next sync brings a new record and a new count.
void Player::ChargeUnconfirmed(const Amounts& price) {
    for (const auto resource : {&Amounts::gold, &Amounts::power, &Amounts::wood})
        Add(_stock.*resource, -int64_t{price.*resource});
    Add(data->gems, -int64_t{price.gems});
    ClampStock();
    UpdateResourcesUI();
}

// Listeners are handed the amounts shown before, so `_shown` is brought up to date only after the
// event. In a battle the old gems are kept for the second event, so a change in them still shows
// in the home counters.
void Player::UpdateResourcesUI() {
    if (_inBattle) {
        events.resourcesShown.Raise(ResourceDisplay::battle, _shown);
        // The battle's counters have shown the change, so those of the home base follow without a sound.
        _shown = {gold(), power(), wood(), _shown.gems};
    }
    events.resourcesShown.Raise(ResourceDisplay::home, _shown);
    _shown = resources();
}

// Hands over the current amounts as those last shown, and leaves `_shown` alone.
void Player::UpdatePVEDefenseResourcesUI() {
    events.resourcesShown.Raise(ResourceDisplay::defense, resources());
}

void Player::AddResourses(int gold, int power, int wood, int gems) {
    Send(Request::AddResource{gold, power, wood, gems});
}

std::shared_ptr<Data::ServerBuilding> Player::GetServerBuilding(Data::BuildingID id, int level) const {
    return FindRow(initializationData->serverBuildings, Data::NameOf(id), level);
}

std::shared_ptr<Data::ServerHero> Player::GetServerHero(Data::HeroID id, int level) const {
    return FindRow(initializationData->serverHeros, id, level);
}

std::shared_ptr<Data::ServerUnit> Player::GetServerUnit(Data::UnitID id, int level) const {
    return FindRow(initializationData->serverUnits, id, level);
}

std::shared_ptr<Data::ServerSpell> Player::GetServerSpell(Data::SpellID id, int level) const {
    return FindRow(initializationData->serverSpells, id, level);
}

// A null spell is ignored, and one without a matching row keeps the `server` it had.
void Player::AssignServerSpell(const std::shared_ptr<Data::Spell>& spell) const {
    if (const auto row = spell ? GetServerSpell(spell->id, spell->level) : nullptr)
        spell->server = row;
}

void Player::Desconnected() {
    // Cleared first, which stops the syncs and the clock in `Update`.
    _connected = false;
    Tween::KillAll();
    events.disconnected.Raise();
    Data::isDataSynced = false;
    AccountBoxes::ShowDisconnection();
    // Keeps a further disconnection event from opening the box again.
    Net::Tessaline::OnDisconnectedFromServer.Unsubscribe(this);
}

void Player::UpdateButton() {
    Platform::Application::OpenURL(_storePage + Platform::Application::identifier);
}

// Unsubscribes before the shutdown, so that a disconnection raised by it cannot reach
// `Desconnected` and open a box. Works without a `Player` too.
void Player::RestartGame() {
    Time::SetScale(1);
    if (current)
        current->Unsubscribe();
    Net::Tessaline::Shutdown();
    Data::ResetSharedFlags();
    Scenes::Load(SceneIndex::start);
}

} // namespace Velmor::Tarrowind
