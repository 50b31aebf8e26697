#pragma once

#include "server/model/World.h"

namespace Velmor::Tarrowind::Server {

enum class WarStage { ended, preparation, battle };

WarStage StageOf(const War& war, DateTime now);
/// The index into `war.sides`, or none for a clan that has no part in the war.
std::optional<size_t> SideOf(const War& war, int64_t clanID);
int AttacksMade(const Data::Clan& side, int64_t attacker);
/// The best result against each enemy, summed.
int StarsOf(const Data::Clan& side);
int MaxStars(const War& war);
/// The war as one of its sides sees it, with that side's attacks.
Data::ClanWar WarRecord(const War& war, size_t side, DateTime now);

/// Finds opponents for the clans that have searched long enough, and answers the wars that begin.
std::vector<int64_t> MatchWars(World& world, DateTime now);
/// Has computer players make the attacks that are due, and settles the wars whose time is up.
void AdvanceWars(World& world, DateTime now);

} // namespace Velmor::Tarrowind::Server
