/*
 * Gathers stream bytes until a length and the frame it counts are both there, then hands the frame
 * on; a datagram is unpacked in one step.
 */
#include "protocol/FrameCutter.h"

#include <fmt/format.h>

namespace Velmor::Tessaline::Client {

namespace {
constexpr int32_t lengthSize = sizeof(int32_t);
}

void FrameCutter::Feed(std::span<const uint8_t> chunk, const std::function<void(Bytes)>& deliver) {
    _received.SetBytes(chunk);
    while (_received.UnreadLength() >= lengthSize) {
        const int32_t length = _received.ReadInt();
        if (length > maxFrameSize) {
            _received.Dispose();
            throw PacketError(fmt::format("A frame of {} bytes is beyond the limit.", length));
        }
        const bool complete = length <= _received.UnreadLength();
        if (length <= 0 || (length == 1 && !complete)) {
            _received.Reset(true);
        } else if (complete) {
            deliver(_received.ReadBytes(length));
        } else {
            // Steps back onto the length so that the next chunk reads it again. With 6 bytes held
            // and a length of 10, all 6 become unread.
            _received.Reset(false);
            break;
        }
    }
    // Drops the consumed bytes, or delivered frames would pile up in the buffer.
    if (_received.UnreadLength() < _received.Length())
        _received = Packet(_received.ReadBytes(_received.UnreadLength()));
}

Bytes FrameOfDatagram(std::span<const uint8_t> datagram) {
    if (datagram.size() <= lengthSize)
        throw PacketError("A datagram is too short to hold a frame.");
    Packet packet(Bytes(datagram.begin(), datagram.end()));
    // ReadBytes throws for a length that is negative or beyond the datagram; bytes after the frame
    // are ignored.
    return packet.ReadBytes(packet.ReadInt());
}

} // namespace Velmor::Tessaline::Client
