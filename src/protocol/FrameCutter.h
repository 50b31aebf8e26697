#pragma once

#include "protocol/Packet.h"

#include <functional>

namespace Velmor::Tessaline::Client {

/// Cuts a TCP stream into its frames, however the stream arrives. Memory follows the bytes received, never what a
/// length field announces.
class FrameCutter {
public:
    static constexpr int32_t maxFrameSize = 64 << 20;

    /// Hands over each frame that `chunk` completes, without its length field. A length below 1 drops every byte held.
    /// Throws PacketError for a length above the limit, after which the stream is of no use.
    void Feed(std::span<const uint8_t> chunk, const std::function<void(Bytes frame)>& deliver);

    /// Whether part of a frame is held.
    bool isMidFrame() const { return _received.UnreadLength() > 0; }

private:
    Packet _received;
};

/// The frame in a datagram from the server. Throws PacketError when it holds none.
Bytes FrameOfDatagram(std::span<const uint8_t> datagram);

} // namespace Velmor::Tessaline::Client
