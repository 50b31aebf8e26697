#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// What the main screen, the option strip and taps on the world ask of the other screens, which subscribe as they are
/// created. The sound, and hiding the main screen where a button does that, are already seen to.
struct HomeEvents {
    // The buttons of the main screen.
    Event<> openShop;
    Event<> openSearch;
    Event<> openWavePanel;
    Event<> openChat;
    Event<> openSettings;
    Event<> openRanking;
    Event<> openBattleReports;
    Event<> openArmy;
    Event<> openClan;

    // The options of the selected building, which is still selected while they are raised.
    /// Also as the unit card closes.
    Event<> openTraining;
    Event<> openSpells;
    Event<> openResearch;
    Event<> openHeroUpgrade;
    Event<> finishHeroUpgrade;
    Event<> summonHero;
    /// The unit card takes the army screen's place.
    Event<> closeArmy;

    /// A tap has chosen the campaign area of this number: its missions and its attack button are to show.
    Event<int> campaignChosen;
    /// A tap elsewhere has dropped the choice. Raised whether or not there was one.
    Event<> campaignDropped;
    /// Only the missions panel is to close.
    Event<> closeMissions;

    /// The main screen is being hidden, so a placement is to be cancelled.
    Event<> leaving;
    /// The base stands again, after the start or after a battle: the trained units are to take their places.
    Event<> baseRestored;
    /// A battle screen takes the stage: the army screen is to hide, and the trained units are to leave the camps.
    Event<> armyCalledUp;
    /// A battle on the home grid has begun: any trained units still about are to run for the command center.
    Event<> alarmRaised;

    /// A tap on this point of the world while an attack is shown. `IsoGrid::DeploymentCell` gives the cell.
    Event<Vec2> battlefieldTapped;

    // Questions: whoever knows sets the answer.
    /// Whether the shop offers this kind.
    Event<Data::BuildingID, bool&> isBuildingInShop;
    /// The gems that finish the hero's upgrade.
    Event<int&> heroUpgradeCost;
};

inline HomeEvents homeEvents;

} // namespace Velmor::Tarrowind
