/*
 * Drives the client against a `BarePeer`, with the frames on both sides spelt out in hex. The
 * fixture points the client at the peer's port and gathers connection results, received numbers
 * and losses in its fields. Because the sockets are served on another thread, most tests turn
 * frames through `Await` until an effect shows. `ShakeHands` also takes the client's two replies
 * off the sockets, so that a later read starts with what the test itself caused.
 */
#include "net/Client.h"

#include "driver/EngineTest.h"
#include "net/BarePeer.h"
#include "net/Sender.h"
#include "net/Tessaline.h"
#include "protocol/Hex.h"
#include "support/Log.h"

#include <thread>

namespace Velmor::Tessaline::Client {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class ClientTest : public EngineTest, public Engine::Tracked {
protected:
    ClientTest() {
        Client::instance()->settings = {.port = peer.port()};
        Tessaline::OnConnectingToServerResult.Subscribe(this, [this](bool success) { results.push_back(success); });
        Tessaline::OnPacketReceived.Subscribe(this, [this](Packet& packet) { answers.push_back(packet.ReadInt()); });
        Tessaline::SubscribeToDisconnection(this, [this] { ++losses; });
    }
    ~ClientTest() override { Tessaline::OnDisconnectedFromServer.Unsubscribe(static_cast<Tracked*>(this)); }

    /// Turns frames while real time passes for the socket thread.
    void Await(const std::function<bool()>& condition) {
        game.RunUntil([&] { return std::this_thread::sleep_for(1ms), condition(); }, 500s);
    }

    void Greet() {
        Tessaline::Connect();
        peer.Accept();
        // Numbers are little-endian, and the length leaves itself out: 0x0f is 15, for type 1, the
        // client's number 42, the text length 3 and the 3 letters of "abc".
        peer.Write(Hex("0f000000 01000000 2a000000 03000000 616263"));
        Await([this] { return !results.empty(); });
    }

    void ShakeHands() {
        Greet();
        ASSERT_EQ(peer.Read(15), Hex("0b000000 01000000 03000000 616263"));
        // The first datagram is the client's number alone, which also tells the peer the port to
        // answer to.
        ASSERT_EQ(peer.ReadDatagram(), Hex("2a000000"));
    }

    BarePeer peer;
    std::vector<bool> results;
    std::vector<int> answers;
    int losses = 0;
};

TEST_F(ClientTest, ReportsSuccessOnlyWithTheHandshakeAndBeforeReplyingToIt) {
    Tessaline::OnConnectingToServerResult.Subscribe(this, [](bool) { Sender::TCP_Send(Packet(Hex("0b000000"))); });
    Tessaline::Connect();
    game.RunFor(1s);
    EXPECT_THAT(results, IsEmpty());

    Greet();
    EXPECT_THAT(results, ElementsAre(true));
    // The listener's packet takes 12 bytes and the handshake reply 15. The packet coming first
    // shows that the listener ran before the reply was sent.
    EXPECT_EQ(peer.Read(27), Hex("08000000 03000000 0b000000  0b000000 01000000 03000000 616263"));
    EXPECT_THAT(Client::instance()->sendToken(), testing::MatchesRegex("[a-z0-9]{11}"));
}

TEST_F(ClientTest, ReportsARefusalBeforeConnectReturns) {
    peer.StopListening();
    Tessaline::Connect();
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(ClientTest, DeliversInOrderPastAFrameThatItCannotHandle) {
    ShakeHands();
    // The middle frame has type 0x63, which is 99 and unknown; the 2 behind it must still arrive.
    peer.Write(Hex("08000000 03000000 01000000  08000000 63000000 00000000  08000000 03000000 02000000"));
    // TCP and UDP have no order between them, so the datagram is sent only once both answers are
    // in.
    Await([this] { return answers.size() == 2; });
    peer.WriteDatagram(Hex("08000000 03000000 03000000"));
    Await([this] { return answers.size() == 3; });

    EXPECT_THAT(answers, ElementsAre(1, 2, 3));
    EXPECT_EQ(Log::TakeErrors("no packet type 99"), 1);
}

TEST_F(ClientTest, TypedMessagesGoBothWays) {
    ShakeHands();
    Sender::TCP_Send(5, static_cast<const char*>(nullptr));
    Sender::TCP_Send(6, "hi");
    Sender::TCP_Send(7);
    Sender::UDP_Send(8, Bytes{0xAA});
    // The 30 bytes are the 18 of message 6 and the 12 of message 7, so the null text of message 5
    // left nothing on the line.
    EXPECT_EQ(peer.Read(30), Hex("0e000000 04000000 06000000 02000000 6869  08000000 02000000 07000000"));
    EXPECT_EQ(peer.ReadDatagram(), Hex("2a000000 0d000000 0c000000 08000000 01000000 aa"));

    std::pair<int, Bytes> received;
    Tessaline::OnByteArrayReceived.Subscribe(this, [&](int id, const Bytes& value) { received = {id, value}; });
    peer.Write(Hex("0e000000 0c000000 09000000 02000000 bbcc"));
    Await([&] { return received.first == 9; });
    EXPECT_EQ(received.second, Hex("bbcc"));
}

TEST_F(ClientTest, EachWayOfLosingTheConnectionIsReportedOnceAndAllowsANewOne) {
    // A hang-up between frames is no error. The others are: a frame that promises 8 bytes and ends
    // after 2, a length of 2147483647, and a datagram with a length of 0.
    const struct {
        std::function<void()> cause;
        int errors;
    } cases[] = {
        {[&] { peer.HangUp(); }, 0},
        {[&] { peer.Write(Hex("08000000 0300")), peer.HangUp(); }, 1},
        {[&] { peer.Write(Hex("ffffff7f")); }, 1},
        {[&] { peer.WriteDatagram(Hex("00000000")); }, 1},
    };
    for (const auto& [cause, errors] : cases) {
        // With an old result left in place, `Greet` would stop waiting at once.
        results.clear();
        losses = 0;
        ShakeHands();
        cause();
        Await([this] { return losses > 0; });
        // Disconnecting after the loss must not report it a second time.
        Client::instance()->Disconnect(true);
        game.Step();
        EXPECT_EQ(losses, 1);
        EXPECT_EQ(Log::TakeErrors(), errors);
    }
}

TEST_F(ClientTest, ShuttingDownSendsWhatIsPendingAndDeliversNothingMore) {
    ShakeHands();
    peer.Write(Hex("08000000 03000000 01000000"));
    // `Await` would turn frames and deliver the packet; yielding leaves it pending for the
    // shutdown.
    while (Client::instance()->connection()->traffic().received < 2)
        std::this_thread::yield();

    Sender::TCP_Send(Packet(Hex("48000000")));
    Sender::TCP_Send(Packet(Hex("49000000")));
    Tessaline::Shutdown();
    // Only 24 bytes are due; asking for 100 shows that nothing follows them.
    EXPECT_EQ(peer.Read(100), Hex("08000000 03000000 48000000  08000000 03000000 49000000"));

    Client::instance();
    game.RunFor(1s);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(losses, 0);
}

TEST(ServerAddress, IsNumericWithAPort) {
    EXPECT_EQ(Settings::Parse("10.0.0.2:80").value().ip, "10.0.0.2");
    EXPECT_EQ(Settings::Parse("[::1]:65535").value().port, 65535);
    // Ports 0 and 65536 lie just outside the range, and "8x" must not pass as 8.
    for (const char* address : {"", "10.0.0.2", "10.0.0.2:", "10.0.0.2:0", "10.0.0.2:65536", "10.0.0.2:8x", "host:80"})
        EXPECT_FALSE(Settings::Parse(address)) << address;
}

} // namespace
} // namespace Velmor::Tessaline::Client
