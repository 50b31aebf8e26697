#pragma once

#include "server/model/World.h"

namespace Velmor::Tarrowind::Server {

bool MeetsMinimums(const Account& account, const Clan& clan);
bool IsFull(const World& world, const Clan& clan);

/// Computer players apply to the clans that people lead, and computer leaders admit those who have waited a little.
void AdvanceRecruitment(World& world, DateTime now);

} // namespace Velmor::Tarrowind::Server
