#pragma once

#include "game/common/Prelude.h"
#include "net/Sender.h"
#include "protocol/Wire.h"

namespace Velmor::Tarrowind {

/// Sends one of the `Request` structs of protocol/. Its answer comes through `Player::Answered`.
template <class Message>
void Send(Message request) {
    Net::Sender::TCP_Send(Encode(std::move(request)));
}

} // namespace Velmor::Tarrowind
