#pragma once

#include "game/screens/battle/BattleScreen.h"
#include "game/screens/battle/defence/GloomfiendWaves.h"
#include "game/screens/battle/stage/DeploymentQueue.h"

namespace Velmor::Tarrowind {

namespace Answer {
struct PVEDefenseBattleEnd;
}

class GloomfiendRoster;
class GloomfiendsDefenseCompaign;
class ResourceTexts;
class UI_Animator;

/// The defence of the player's own base against waves of gloomfiends, and the panel that announces them. The player
/// deploys nothing: the defences and the hero fight alone.
class UI_GloomfiendsDefenseCompaign final : public BattleScreen {
public:
    static Ref<UI_GloomfiendsDefenseCompaign> instanse() { return _instance; }

    UI_GloomfiendsDefenseCompaign() : BattleScreen({.buildingSpeedInCells = true}) {}

    void ShowWavePanel();
    void CloseWavePanel();
    void PrepareDefense();
    void StartBattle();
    void Close() override;
    void CloseEndPanel() override;

    bool HaveUnitLeftToPlace() const;
    bool HaveGloomfiendLeftToPlace() const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void SetStatus(bool status) override;

    void Display(const Data::Player& player, Data::BattleType battleType);
    void StartBattleConfirm();
    void GenerateWave();
    void PlaceGloomFiend(const Data::GloomFiend& gloomFiend, Vec2i cell);

    void ShowClock() override;
    void FeedDeployments() override;
    void TestForEnd() override;
    void UpdateLoots();
    void EndBattle();
    void BattleEnded(const Answer::PVEDefenseBattleEnd& answer);

    static inline Ref<UI_GloomfiendsDefenseCompaign> _instance;

    Ref<UI_Animator> _wavePanel;
    Ref<Text> _enemiesText;
    Ref<Text> _wavesText;
    Ref<ResourceTexts> _waveLootTexts;

    Ref<Button> _defendButton;
    Ref<Text> _playerNameText;
    Ref<Image> _progressSlider;
    /// What the living gloomfiends still carry.
    Ref<ResourceTexts> _lootTexts;
    /// Those still to come.
    Ref<GloomfiendRoster> _roster;
    Ref<ResourceTexts> _endLootTexts;
    Ref<GloomfiendRoster> _killedRoster;

    /// Drawn once, for every defence of this scene.
    std::vector<Vec2i> _spawnPoints;
    GloomfiendWaves _waves;
    Task _nextWave;
    /// Seconds until then.
    float _timer = 0;

    std::shared_ptr<GloomfiendsDefenseCompaign> _gloomFiendsCompaign;
    Data::BattleType _battleType = Data::BattleType::pveDefense;
    DeploymentQueue _toAddGloomFiends;
    DeploymentQueue _toAddHeroes;
    /// All that carry loot are dead.
    bool _allEnemiesKilled = false;
    /// No more gloomfiends are to be fought.
    bool _held = false;
};

} // namespace Velmor::Tarrowind
