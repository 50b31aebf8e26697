#pragma once

#include "game/common/Player.h"
#include "game/screens/battle/stage/BattlePacer.h"
#include "game/screens/battle/stage/StagePresenter.h"

namespace Velmor::Tarrowind {

class Battle;
class StarRow;
struct BattleLayout;

/// Shows another base on the home grid: to be looked at, or as the stage of a stored battle. It hears the answer to a
/// scouting request by itself.
class UI_Scout final : public Component {
public:
    static Ref<UI_Scout> instanse() { return _instance; }

    bool isActive() const { return _active; }
    /// The replay's clock runs.
    bool isStarted() const { return _isStarted; }
    /// Null before the first replay.
    const Battle* battle() const { return _battle.get(); }
    BattleStage& stage() const { return *_stage; }

    /// Replays the report if there is one, and else scouts the player's base.
    void Open(std::shared_ptr<Data::Player> player, Data::BattleType type, std::shared_ptr<Data::BattleReport> report);
    /// Returns to the main screen, and to the clan screen if it came from there.
    void Close();

    void PlayReply();
    void PauseReply();
    /// Plays again from the start.
    void ReplayReort();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;

    void PlaceBuildings();
    void Display();
    void SetUp(BattleLayout layout);
    void EndReply();
    /// Of the three, only one shows at a time.
    void Offer(const Ref<Button>& button);

    static inline Ref<UI_Scout> _instance;

    Ref<Object> _elements;
    Ref<Object> _panelReport;
    Ref<Object> _panelScout;
    Ref<Button> _playButton;
    Ref<Button> _pauseButton;
    Ref<Button> _replayButton;
    Ref<Text> _playerNameText;
    Ref<Text> _timerText;
    Ref<Text> _percentageText;
    Ref<StarRow> _stars;
    Ref<BattleStage> _stage;

    StagePresenter _presenter{_stage, {.live = false, .showsShotsAtHeroes = false}};
    BattlePacer _pacer;
    std::shared_ptr<Data::Player> _player;
    Data::BattleType _type = Data::BattleType::normal;
    std::shared_ptr<Data::BattleReport> _report;
    std::shared_ptr<Battle> _battle;
    Player::Panel _backPanel = Player::Panel::main;
    bool _active = false;
    bool _isStarted = false;
};

} // namespace Velmor::Tarrowind
