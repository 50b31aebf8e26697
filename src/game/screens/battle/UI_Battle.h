#pragma once

#include "game/screens/battle/AttackScreen.h"

namespace Velmor::Tarrowind {

namespace Answer {
struct BattleEnd;
struct BattleStart;
} // namespace Answer

class Battle;
class CloudCurtain;
class DeploymentGuide;
class ResourceTexts;
class StarRow;

/// The attack on another player's base, found by a search or chosen in a clan war.
class UI_Battle final : public AttackScreen {
public:
    static Ref<UI_Battle> instanse() { return _instance; }

    UI_Battle() : AttackScreen(Staging{}) {}

    /// Shows the opponent's base in place of the main screen, and leaves the records as they are. Without a ready unit
    /// it says so and answers false.
    bool Display(std::shared_ptr<Data::Player> player, const Data::List<Data::Building>& buildings, int64_t defender,
                 Data::BattleType battleType);
    /// Closes the screen and says that nobody was found.
    void NoTarget();
    /// Asks for the next opponent.
    void Find();
    void Close() override;
    void CloseEndPanel() override;
    static void ShowLog(std::string_view message);

    /// Null before the first display.
    const Battle* battle() const { return _battle.get(); }
    CloudCurtain& clouds() const { return *_clouds; }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void SetStatus(bool status) override;

    void ShowOpponent(const Data::Player& player);
    void PostDefendingHero();
    void RuinFirstCommandCenter();
    void ChargeSearch();
    void UpdateLoots();

    void StartBattle() override;
    void StartBattleConfirm(const Answer::BattleStart& answer);
    void OnPlacing(const DeployButton& button) override;
    void OnPlaced(const DeployButton& button, int64_t databaseID) override;
    void ShowClock() override;
    void FeedDeployments() override;
    void TestForEnd() override;
    void EndBattle(bool surrender, int surrenderFrame);
    void BattleEnded(const Answer::BattleEnd& answer);

    static inline Ref<UI_Battle> _instance;

    Ref<Text> _playerNameText;
    /// What is still to be taken.
    Ref<ResourceTexts> _lootTexts;
    Ref<Text> _winTrophiesText;
    Ref<Text> _looseTrophiesText;
    Ref<StarRow> _stars;
    Ref<Button> _findButton;
    Ref<Text> _findCostText;
    Ref<StarRow> _endStars;
    Ref<ResourceTexts> _endLootTexts;
    Ref<Text> _endTrophiesText;
    Ref<CloudCurtain> _clouds;
    Ref<DeploymentGuide> _guide;

    std::shared_ptr<Battle> _battle;
    std::shared_ptr<Data::Player> _opponentPlayerData;
    Data::BattleType _battleType = Data::BattleType::normal;
    DeploymentQueue _toAddOpHeroes;
};

} // namespace Velmor::Tarrowind
