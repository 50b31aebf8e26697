#pragma once

#include "game/screens/battle/BattleScreen.h"
#include "game/screens/battle/stage/DeploymentQueue.h"

namespace Velmor::Tarrowind {

class ArmySimulation;
class DeployBar;
class DeployButton;

/// A battle into which the player sends the army by taps. It starts with the first of them, or when the preparation
/// has run out.
class AttackScreen : public BattleScreen {
public:
    /// Whether the player has a ready unit. A hero or a spell alone is not enough.
    static bool checkUnitAvailable();
    /// Opens the box that says there is none.
    static void ReportNoUnits();

    /// Deploys from the selected button at a cell of the stage's grid. Taps on the battlefield come here by themselves.
    void PlaceUnit(int x, int y);
    DeployBar& deployBar() const { return *_deployBar; }

    void Describe(Fields& fields) override;

protected:
    using BattleScreen::BattleScreen;

    void OnCreate() override;
    void SetStatus(bool status) override;

    /// Also fills the deploy bar and shows the countdown.
    void BeginPreparation(std::shared_ptr<ArmySimulation> simulation, Ref<IsoGrid> grid);
    bool hasDeployments() const { return !_toAddUnits.empty() || !_toAddHeroes.empty() || !_toAddSpells.empty(); }
    void FeedUnits(std::vector<Data::BattleFrameUnit>& entries);
    void FeedHeroes(std::vector<Data::BattleFrameHero>& entries);
    void FeedSpells(std::vector<Data::BattleFrameSpell>& entries);
    /// No unit or hero lives or is left to place. Spells keep no battle going.
    bool isArmySpent() const;
    /// Goes on with a confirmed start, and leaves the screen after a refused one. Answers which it was.
    bool AcceptStart(bool confirmed);

private:
    void ShowPreparation() override;
    void BattlefieldTapped(Vec2 position);

    virtual void StartBattle() = 0;
    /// The tap is good, though it may yet be dropped for coming before the start's confirmation.
    virtual void OnPlacing(const DeployButton&) {}
    virtual void OnPlaced(const DeployButton& button, int64_t databaseID) = 0;

    Ref<DeployBar> _deployBar;

    std::shared_ptr<ArmySimulation> _army;
    DeploymentQueue _toAddUnits;
    DeploymentQueue _toAddHeroes;
    DeploymentQueue _toAddSpells;
};

} // namespace Velmor::Tarrowind
