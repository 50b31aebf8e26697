#pragma once

#include "battle/Simulation.h"
#include "game/screens/battle/UI_Battle.h"
#include "game/screens/battle/stage/BattleStage.h"
#include "journeys/home/HomeJourney.h"
#include "protocol/Messages.h"

namespace Testing {

using Kind = Sim::TargetType;

/// A journey that sends an army into battle.
class CombatJourney : public HomeJourney {
protected:
    /// What stands and walks on the base, by kind.
    using Census = std::map<std::string, int>;

    static UI_Battle& raid() { return *UI_Battle::instanse(); }
    static Census TakeCensus();

    void PlayVeteran(LanguageID language = LanguageID::english);
    /// From the main screen to the first opponent's base.
    void Search();
    void SkipUntil(const std::function<bool()>& suits);
    static bool OpponentHasHero() { return !raid().stage().actors(Kind::opHero).empty(); }

    /// The middle of the free cell nearest to this fraction of the screen, in pixels.
    static Vec2 OpenGround(const BattleScreen& screen, Vec2 fraction);
    /// Selects a button, and taps until so many are gone from it or it is empty.
    void Deploy(AttackScreen& screen, std::string_view kind, Vec2 fraction, int count = 1000);
    /// All units and the hero, spread along the lower left of the base.
    void DeployArmy(AttackScreen& screen);

    /// Expects the main screen, and on the base what there was but for the units that were spent.
    void ExpectHome(Census before);

    /// Cuts the connection, and follows the box that says so back into the game.
    void LoseConnection();
};

} // namespace Testing
