#pragma once

#include "game/common/Amounts.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// Which screen's resource counters are meant.
BOOST_DEFINE_ENUM_CLASS(ResourceDisplay, home, battle, defense)

/// How `Player` reaches the screens without knowing them. The events of a sync stand in the order in which they are
/// raised. They outlive `Player`, so anything may subscribe as soon as it exists.
struct PlayerEvents {
    /// At login, and with 0 once the reports have been listed.
    Event<int> unreadBattleReportsChanged;

    /// In every sync, for each area that the command center has unlocked.
    Event<const Data::ServerCampaign&> campaignUnlocked;

    // From here to `trainingSynced`: by `SyncData`, which screens call as well.

    /// With the amounts last shown. `ResourceCounter` listens, so no screen needs to.
    Event<ResourceDisplay, const Amounts&> resourcesShown;
    /// The name, trophies, level and experience are to be shown anew.
    Event<> headerChanged;
    /// Only one screen takes a record, and says so by setting the flag: the home base if it is in view (which then
    /// calls `ChargeUnconfirmed`), else the war layout editor if it is shown. Else `spellsSynced` is raised.
    Event<bool&> homeSynced;
    Event<bool&> warLayoutSynced;
    Event<> spellsSynced;
    Event<> trainingSynced;

    /// With `isReturnFromBattle`.
    Event<bool> obstaclesDue;
    // The first sync raises `Tutorial::StartTutorial` here, and closes the loading overlay.
    /// Not for an empty list, nor during a campaign attack.
    Event<const Data::List<Data::CampaignBuilding>&> campaignBuildingsSynced;
    /// Not for an empty list.
    Event<const Data::List<Data::CampaignGloomfiend>&> campaignGloomfiendsSynced;
    Event<> campaignMissionsSynced;

    /// The connection is lost and all tweens are stopped; the disconnect box opens next.
    Event<> disconnected;
};

} // namespace Velmor::Tarrowind
