#pragma once

#include "server/model/Account.h"
#include "server/model/Society.h"

// Battles between players. A raid is kept in the form in which it is replayed.
namespace Velmor::Tarrowind::Server {

/// A raid before its first deployment: the defender's buildings in the cells of the battle grid.
Data::BattleReport StageRaid(int64_t attacker, const Account& defender, Data::BattleType type);

/// What can be looted from each building that holds anything.
std::vector<Data::BattleStartBuildingData> LootOnOffer(const Data::BattleReport& raid);

/// The deployments of an army that suits a command center of that level, sent in sensibly from one side.
std::vector<Data::BattleFrame> PlanAssault(int level, const Data::BattleReport& raid);

struct FoughtRaid {
    RaidOutcome outcome;
    std::map<int64_t, Resources> lootByBuilding;
};

/// Runs the simulation up to `lastFrame`, or without one for as long as the battle can go on. `stakes` are the
/// trophies that the attacker can win and lose.
FoughtRaid Fight(const Data::BattleReport& raid, std::optional<int> lastFrame, std::pair<int, int> stakes);

} // namespace Velmor::Tarrowind::Server
