#pragma once

#include "protocol/Packet.h"

namespace Velmor::Tessaline::Client::Receiver {

/// Reads the type of a frame, and answers the handshake or raises that type's event of `Tessaline`. Throws for an
/// unknown type, or a frame that is cut short.
void Deliver(Packet packet);

} // namespace Velmor::Tessaline::Client::Receiver
