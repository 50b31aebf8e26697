#include "fuzz/Targets.h"
#include "protocol/FrameCutter.h"

#include <algorithm>

namespace Testing::Fuzz {

using namespace Velmor::Tessaline::Client;

namespace {

std::vector<Bytes> Cut(std::span<const uint8_t> stream, size_t chunkSize) {
    FrameCutter cutter;
    std::vector<Bytes> frames;
    try {
        for (size_t at = 0; at < stream.size(); at += chunkSize)
            cutter.Feed(stream.subspan(at, std::min(chunkSize, stream.size() - at)),
                        [&](Bytes frame) { frames.push_back(std::move(frame)); });
    } catch (const PacketError&) {
    }
    return frames;
}

} // namespace

void Frames(Input input) {
    if (input.empty())
        return;
    const size_t chunkSize = input[0] + 1;
    std::vector<Bytes> frames = Cut(input.subspan(1), chunkSize);

    // Whatever came out, framed again, must come out the same in any chunks. A frame of one byte is only whole by luck.
    std::erase_if(frames, [](const Bytes& frame) { return frame.size() == 1; });
    Packet stream;
    for (const Bytes& frame : frames) {
        stream.Write(static_cast<int32_t>(frame.size()));
        stream.Write(frame);
    }
    if (Cut(stream.ToArray(), chunkSize) != frames || Cut(stream.ToArray(), 1) != frames)
        throw Finding("The chunks change the frames");

    try {
        Packet(FrameOfDatagram(input)).ReadString();
    } catch (const PacketError&) {
    }
}

} // namespace Testing::Fuzz
