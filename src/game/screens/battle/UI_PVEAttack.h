#pragma once

#include "game/screens/battle/AttackScreen.h"

namespace Velmor::Tarrowind {

class CampaignGrid;
class PVEAttackBattle;

/// The attack on the gloomfiends of a campaign area. The button that opens it is on the missions panel.
class UI_PVEAttack final : public AttackScreen {
public:
    static Ref<UI_PVEAttack> instanse() { return _instance; }

    UI_PVEAttack() : AttackScreen({.gloomfiendSpeedInCells = true, .aimsAtFeet = true}) {}

    /// The chosen area, as an index into `CampaignManager::campaigns`; -1 for none.
    int campaignNumber() const { return _campaignNumber; }

    void ShowAttackScreen();
    /// Builds the attack on an area. Without a ready unit it says so and answers false.
    bool Display(const Data::List<Data::Building>& buildings, int campaignNo,
                 const Data::List<Data::GloomFiend>& gloomfiends, Data::BattleType battleType);
    void Close() override;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void SetStatus(bool status) override;

    void Choose(int campaignNumber);
    void SpawnEnemies();
    void PlaceGloomfiend(int64_t id, int x, int y);

    void StartBattle() override;
    void OnPlaced(const DeployButton& button, int64_t databaseID) override;
    void FeedDeployments() override;
    void TestForEnd() override;
    void EndBattle();
    void BattleEnded();
    void SetupGloomfiendProgressBar();

    void HideHouses();
    void GloomfiendDied(int64_t id);
    void HeroDied(int64_t id);
    void ShowScore();

    static inline Ref<UI_PVEAttack> _instance;

    Ref<Image> _progressSlider;
    /// On the end panel: what was deployed, and how many of the area's houses are gone.
    Ref<DeployBar> _usedArmy;
    Ref<Image> _progressBar;
    Ref<Text> _progressText;

    int _campaignNumber = -1;
    Ref<CampaignGrid> _campaignGrid;
    std::shared_ptr<PVEAttackBattle> _pveBattle;
    Data::BattleType _battleType = Data::BattleType::normal;
    Data::List<Data::GloomFiend> _startGloomfiends;
    DeploymentQueue _toAddGloomfiends;
};

} // namespace Velmor::Tarrowind
