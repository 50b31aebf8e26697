#pragma once

#include "game/screens/home/BaseRebuild.h"

namespace Velmor::Tarrowind {

/// The display over the home base. Its buttons reach the other screens through `homeEvents`.
class UI_Main final : public Component {
public:
    /// How long the title picture stays after the start.
    static constexpr float loadingSeconds = 5;

    static Ref<UI_Main> instanse() { return _instance; }

    bool isActive() const { return _active; }
    /// The gloomfiend defence hides the display but leaves the screen active.
    void SetStatus(bool status, bool isPVEDefenseBattle = false);
    void DataSynced();

    int availableWorker() const;
    int availableBusyWorkers() const;
    bool haveAvailableBuilder() const;

    void ChangeUnreadBattleReports(int count);
    void ShowDefenseButton(bool shown);
    /// Shows it if the command center is high enough.
    void RestoreDefenseButton();

    void ShopButtonClicked();
    void BattleButtonClicked();
    void PVEDefenseButtonClicked();
    void TrainUnitsButtonClicked();
    void SettingsButtonClicked();
    void ChatButtonClicked();
    void ClanButtonClicked();
    void RankingButtonClicked();
    void BattleReportsButtonClicked();
    /// The three plus signs only click.
    void AddGems();
    void AddShield();
    void BuyResource();
    /// The display stays, since nothing on the areas would lead back to it.
    void ShowCampaign();

    /// Cancels a placement.
    void OnLeave();
    static void printLog(std::string_view message);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void ShowHeader();

    static inline Ref<UI_Main> _instance;

    Ref<Object> _elements;
    Ref<Text> _usernameText;
    Ref<Text> _xpText;
    Ref<Text> _trophiesText;
    Ref<Text> _levelText;
    Ref<Image> _xpBar;
    Ref<Text> _buildersText;
    Ref<Text> _shieldText;
    Ref<Object> _pveDefenseButton;
    Ref<Object> _clanButton;
    Ref<Object> _battleReportsNew;
    Ref<Object> _loadingScreen;

    bool _active = true;
    BaseRebuild _rebuild;
};

} // namespace Velmor::Tarrowind
