#pragma once

#include "protocol/Packet.h"
#include "protocol/RequestsID.h"

namespace Velmor::Tarrowind {

class Player;

/// Decodes the answer that follows `id` in the packet, sees to what it means for the account, and raises it as
/// `Player::Answered`. An id without an answer is ignored; an answer that cannot be read throws, and reaches no one.
void DispatchAnswer(Player& player, RequestsID id, Velmor::Tessaline::Client::Packet& packet);

} // namespace Velmor::Tarrowind
