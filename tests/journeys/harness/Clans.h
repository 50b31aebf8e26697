#pragma once

#include "server/LocalServer.h"

namespace Testing {

/// Puts an account in a new clan with so many computer players.
void FoundClan(Velmor::Tarrowind::Server::LocalServer& server, int64_t accountID,
               Velmor::Tarrowind::Data::ClanRank rank, int companions);

/// Makes the latest account the leader of a clan whose war began so long ago.
void LeadClanToWar(Velmor::Tarrowind::Server::LocalServer& server, std::chrono::seconds age);

} // namespace Testing
