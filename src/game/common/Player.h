#pragma once

#include "data/PlayerRecords.h"
#include "data/ServerRecords.h"
#include "engine/core/Time.h"
#include "game/common/PlayerEvents.h"
#include "protocol/RequestsID.h"

namespace Velmor::Tessaline::Client {
class Packet;
}

namespace Velmor::Tarrowind {

/// The state of the account in the game scene: it logs in, keeps the player record current, and hands the server's
/// answers to whoever listens.
class Player final : public Component {
public:
    using RequestsID = Tarrowind::RequestsID;
    /// The screen to which a replay returns.
    enum class Panel { main, clan };

    /// In the settings, as Base64.
    static constexpr char username_key[] = "username";
    /// In the credential store only.
    static constexpr char password_key[] = "password";

    static Ref<Player> instanse();

    static inline PlayerEvents events;

    /// Raised with each answer of this type: `Player::Answered<Answer::OpenClan>().Subscribe(this,
    /// &UI_Clan::ClanOpen)`. What an answer means for the account as a whole is already seen to; AnswerDispatcher.cpp
    /// lists it.
    template <class Message>
    static Event<const Message&>& Answered() {
        static Event<const Message&> event;
        return event;
    }

    /// Never null. Each sync replaces it, and whoever holds the old record keeps it.
    std::shared_ptr<Data::Player> data = std::make_shared<Data::Player>();
    /// Never null, and empty until the login.
    std::shared_ptr<Data::InitializationData> initializationData = std::make_shared<Data::InitializationData>();

    /// Set by the attack screen as it closes, and cleared by the obstacle field.
    bool isReturnFromBattle = false;
    /// The synced gold, before the prices of unconfirmed buildings are taken off.
    int playerGold = 0;
    /// When the last sync was accepted, and when the last was asked for.
    Time::Instant lastUpdate = Time::Now();
    Time::Instant lastUpdateSent = Time::Now();

    /// While the attack screen is shown, no sync is asked for.
    static bool inBattle();
    static void SetInBattle(bool inBattle);
    static bool inPVEDefense();
    static void SetInPVEDefense(bool inPVEDefense);

    int gold() const { return _stock.gold; }
    int power() const { return _stock.power; }
    int wood() const { return _stock.wood; }
    void SetGold(int gold) { _stock.gold = gold; }
    void SetPower(int power) { _stock.power = power; }
    void SetWood(int wood) { _stock.wood = wood; }
    int maxGold() const { return _capacity.gold; }
    int maxPower() const { return _capacity.power; }
    int maxWood() const { return _capacity.wood; }
    /// The three above, with the record's gems.
    Amounts resources() const { return {_stock.gold, _stock.power, _stock.wood, data->gems}; }
    const Amounts& capacity() const { return _capacity; }
    bool CanAfford(const Amounts& price) const;

    int commandcenterLevel() const { return _commandcenterLevel; }
    int eiffeltowerLevel() const { return 1; }
    /// Of the spell lab, the gloom lab, the barracks and the factory.
    int spellFactoryLevel() const { return _spellFactoryLevel; }
    int darkSpellFactoryLevel() const { return _darkSpellFactoryLevel; }
    int barracksLevel() const { return _barracksLevel; }
    int darkBarracksLevel() const { return _darkBarracksLevel; }

    int unreadBattleReports() const { return _unreadBattleReports; }
    /// The first sync has been handled.
    bool isGameLoaded() const { return _isGameLoaded; }

    /// Null where the server's tables have no such row.
    std::shared_ptr<Data::ServerBuilding> GetServerBuilding(Data::BuildingID id, int level) const;
    std::shared_ptr<Data::ServerHero> GetServerHero(Data::HeroID id, int level) const;
    std::shared_ptr<Data::ServerUnit> GetServerUnit(Data::UnitID id, int level) const;
    std::shared_ptr<Data::ServerSpell> GetServerSpell(Data::SpellID id, int level) const;
    void AssignServerSpell(const std::shared_ptr<Data::Spell>& spell) const;

    void SendSyncRequest();
    /// Has the next sync leave on the next frame, or right after the answer that is still to come.
    void RushSyncRequest() { _timer = 0; }
    /// Adopts a record: works out the resources and key levels, and has the screens show it.
    void SyncData(std::shared_ptr<Data::Player> player);
    /// Takes the price of buildings that are placed but not yet synced off the resources, and shows what is left.
    void ChargeUnconfirmed(const Amounts& price);
    void UpdateResourcesUI();
    void UpdatePVEDefenseResourcesUI();
    /// Asks the server for a grant; it shows with a later sync.
    void AddResourses(int gold, int power, int wood, int gems);

    /// Drops the connection and loads the start scene, at the end of this frame.
    static void RestartGame();

    void ReceivedPaket(Net::Packet& packet);
    void Desconnected();
    /// Opens the store page.
    void UpdateButton();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Unsubscribe();
    void SendAuthRequest();
    void Authenticated(Net::Packet& packet);
    void Synced(Net::Packet& packet);
    void Adopt(const std::shared_ptr<Data::Player>& record);
    void CountBuildings();
    void ClampStock();

    /// The application's identifier is appended to it.
    std::string _storePage;

    Amounts _stock;
    Amounts _capacity;
    Amounts _shown;
    int _commandcenterLevel = 1;
    int _spellFactoryLevel = 0;
    int _darkSpellFactoryLevel = 0;
    int _barracksLevel = 0;
    int _darkBarracksLevel = 0;
    int _unreadBattleReports = 0;

    bool _inBattle = false;
    bool _inPVEDefense = false;
    bool _isGameLoaded = false;
    /// Logged in with an accepted version, and not cut off since.
    bool _connected = false;
    /// A sync is outstanding, or the account is banned.
    bool _updating = false;
    /// Seconds until the next sync or, in a battle, the next refresh of the counters.
    float _timer = 0;
};

} // namespace Velmor::Tarrowind
