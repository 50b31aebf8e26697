#pragma once

#include "game/screens/battle/stage/BattlePacer.h"
#include "game/screens/battle/stage/StagePresenter.h"
#include "game/screens/battle/stage/StartPayload.h"

namespace Velmor::Tarrowind {

class IsoGrid;
class ResultPanel;
class Simulation;

/// What the screens of the three live battles share. Each shows a stage and prepares, asks the server to start, steps
/// its simulation by the wall clock while it streams the deployments, asks the server to end, and shows the result.
class BattleScreen : public Component {
public:
    bool isActive() const { return _active; }
    /// From the server's confirmation to the end request.
    bool isStarted() const { return _isStarted; }
    /// The preparation runs.
    bool readyToStart() const { return _readyToStart; }
    /// Of the battle shown last; null before the first.
    const Simulation* simulation() const { return _simulation.get(); }
    BattleStage& stage() const { return *_stage; }

    /// The battle ends with its next step.
    void Surrender() { _surrender = true; }
    virtual void Close() = 0;
    virtual void CloseEndPanel() { Close(); }

    void Describe(Fields& fields) override;

protected:
    using Kind = StagePresenter::Kind;

    explicit BattleScreen(Staging staging) : _presenter(_stage, staging) {}

    /// Puts an initialised simulation on the grid, and starts the preparation.
    void BeginPreparation(std::shared_ptr<Simulation> simulation, Ref<IsoGrid> grid);
    /// For the moment of the start request, from which the battle's clock counts.
    void EndPreparation();
    /// The start has been asked for, and not yet answered.
    bool awaitsStart() const { return _active && _startRequested; }
    /// For the server's confirmation.
    void BeginFighting();
    /// Lets the base's people run for cover.
    static void RaiseAlarm();
    /// For the moment of the end request.
    void EndFighting();
    void ShowEndPanel(bool victory);
    /// Hiding also clears the stage.
    virtual void SetStatus(bool status);

    /// Takes the player's fallen hero out of service.
    static void RetireHero(int64_t databaseID);

    Ref<Object> _elements;
    Ref<Object> _timerPanel;
    Ref<Text> _timerText;
    Ref<Text> _timerDescription;
    Ref<Text> _percentageText;
    Ref<Button> _closeButton;
    Ref<Button> _surrenderButton;
    Ref<BattleStage> _stage;

    StagePresenter _presenter;
    BattlePacer _pacer;
    StartPayload _payload;
    bool _active = false;
    bool _readyToStart = false;
    bool _isStarted = false;
    bool _surrender = false;

private:
    void Start() override;
    void Update() override;

    /// In each drawn frame of the preparation, and of the battle.
    virtual void ShowPreparation() {}
    virtual void ShowClock() {}
    /// Before each step: hands the waiting deployments to the simulation and to the server.
    virtual void FeedDeployments() = 0;
    /// After each step.
    virtual void TestForEnd() = 0;

    Ref<Object> _infoPanel;
    Ref<Object> _damagePanel;
    Ref<ResultPanel> _endPanel;
    Ref<Button> _okButton;

    std::shared_ptr<Simulation> _simulation;
    bool _startRequested = false;
};

} // namespace Velmor::Tarrowind
