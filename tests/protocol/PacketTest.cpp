/*
 * Pins how single values are laid out in a packet and how a stream is cut into frames. The fixture
 * feeds chunks to one cutter and collects each frame it hands back, without the length prefix. The
 * cutter keeps unfinished input between calls, so a test may split the stream anywhere. Datagrams
 * are checked apart, as each must hold its frame whole.
 */
#include "protocol/FrameCutter.h"
#include "protocol/Hex.h"

#include <glm/gtc/quaternion.hpp>
#include <gmock/gmock.h>

namespace Velmor::Tessaline::Client {
namespace {

using testing::ElementsAre;
using Testing::Hex;
using testing::IsEmpty;

TEST(Packet, EveryValueHasItsBytes) {
    // The constructor takes w first, but the bytes carry x, y, z and then w.
    const glm::quat rotation(/*w*/ 4, 1, 2, 3);
    Packet written;
    written.Write(true);
    written.Write(int16_t{-2});
    written.Write(int64_t{0x0102030405060708});
    written.Write(1.0);
    // Each character outside ASCII becomes a single question mark, so the text has length 6.
    written.Write("naïve🙂");
    written.Write(rotation);
    // The length leaves itself out: 1 + 2 + 8 + 8 + 4 + 6 + 16 = 45, or 0x2d.
    written.WriteLength();
    ASSERT_EQ(written.ToArray(), Hex("2d000000 01 feff 0807060504030201 000000000000f03f 06000000 6e613f76653f"
                                     "0000803f 00000040 00004040 00008040"));

    Packet packet(written.ToArray());
    // Passing false reads without moving on, so the next read finds the same number.
    EXPECT_EQ(packet.ReadInt(false), 45);
    EXPECT_EQ(packet.ReadInt(), 45);
    EXPECT_TRUE(packet.ReadBool());
    EXPECT_EQ(packet.ReadShort(), -2);
    EXPECT_EQ(packet.ReadLong(), 0x0102030405060708);
    EXPECT_EQ(packet.ReadDouble(), 1);
    EXPECT_EQ(packet.ReadString(), "na?ve?");
    EXPECT_TRUE(packet.ReadQuaternion() == rotation);
    EXPECT_THAT(packet.ReadBytes(0), IsEmpty());

    // Reading replaces byte by byte, so a two-byte character turns into two question marks.
    EXPECT_EQ(Packet(Hex("03000000 c3af61")).ReadString(), "??a");
}

TEST(Packet, AReadPastTheEndNamesItsType) {
    const auto failsAs = [](std::string type) {
        return testing::ThrowsMessage<PacketError>("Could not read value of type '" + type + "'!");
    };
    EXPECT_THAT([] { Packet(Hex("010203")).ReadInt(); }, failsAs("int"));
    // Four bytes are enough for x alone, so the error names the float that is missing and not the
    // vector.
    EXPECT_THAT([] { Packet(Hex("0000803f")).ReadVector3(); }, failsAs("float"));
    EXPECT_THAT([] { Packet(Hex("01")).ReadBytes(-1); }, failsAs("byte[]"));
    for (const char* bytes : {"01", "ffffffff 61", "02000000 61", "ffffff7f"})
        EXPECT_THAT([&] { Packet(Hex(bytes)).ReadString(); }, failsAs("string"));
}

class FrameCutterTest : public testing::Test {
protected:
    void Feed(std::span<const uint8_t> chunk) {
        cutter.Feed(chunk, [this](Bytes frame) { frames.push_back(std::move(frame)); });
    }

    FrameCutter cutter;
    std::vector<Bytes> frames;
};

TEST_F(FrameCutterTest, GivesTheSameFramesWhereverTheStreamIsCut) {
    const Bytes bytes = Hex("04000000 02000000  06000000 03000000 aabb  05000000 0b000000 cc");
    const std::span stream(bytes);
    // Tries each pair of cuts, empty chunks included: 27 bytes have 28 places to cut, which makes
    // 406 pairs.
    for (size_t first = 0; first <= stream.size(); ++first) {
        for (size_t second = first; second <= stream.size(); ++second) {
            frames.clear();
            Feed(stream.first(first));
            Feed(stream.subspan(first, second - first));
            Feed(stream.subspan(second));
            ASSERT_THAT(frames, ElementsAre(Hex("02000000"), Hex("03000000 aabb"), Hex("0b000000 cc")));
            ASSERT_FALSE(cutter.isMidFrame());
        }
    }
}

TEST_F(FrameCutterTest, ALengthThatMakesNoSenseDropsWhatIsHeld) {
    // Lengths 0, -1 and 1 are rejected, and the sound frame behind the first two is dropped with
    // them.
    for (const char* chunk : {"00000000 04000000 02000000", "ffffffff 04000000 02000000", "01000000"}) {
        Feed(Hex(chunk));
        EXPECT_FALSE(cutter.isMidFrame()) << chunk;
    }
    Feed(Hex("02000000 aabb"));
    EXPECT_THAT(frames, ElementsAre(Hex("aabb")));
}

TEST_F(FrameCutterTest, RefusesAFrameBeyondTheLimitAfterDeliveringThoseBeforeIt) {
    // The second length is 0x04000001, one above the largest that is accepted.
    EXPECT_THROW(Feed(Hex("02000000 aabb 01000004")), PacketError);
    EXPECT_THAT(frames, ElementsAre(Hex("aabb")));
    // Exactly 0x04000000 is still allowed, so the cutter waits for the body.
    Feed(Hex("00000004"));
    EXPECT_TRUE(cutter.isMidFrame());
}

TEST(Datagram, HoldsOneWholeFrame) {
    EXPECT_EQ(FrameOfDatagram(Hex("02000000 aabb cc")), Hex("aabb"));
    for (const char* datagram : {"00000000", "03000000 aabb", "ffffffff aa"})
        EXPECT_THROW(FrameOfDatagram(Hex(datagram)), PacketError) << datagram;
}

} // namespace
} // namespace Velmor::Tessaline::Client
