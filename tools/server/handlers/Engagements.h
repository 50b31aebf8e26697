#pragma once

#include "server/handlers/Context.h"

namespace Velmor::Tarrowind::Server {

/// Shows the player a base, which the next BATTLESTART may then attack.
std::shared_ptr<Data::OpponentData> OfferEngagement(Context& context, const Account& defender, Data::BattleType type);

/// Fights the session's battle again up to `lastFrame`, or for as long as it can go on, and applies the result. The
/// attacker's loot is not part of that, since the client reports it as it is taken. Zeros when no battle has begun.
RaidOutcome EndEngagement(Context& context, std::optional<int> lastFrame);
/// A battle that the player walks away from is fought out with the troops already deployed, and counts.
void AbandonEngagement(Context& context);

} // namespace Velmor::Tarrowind::Server
