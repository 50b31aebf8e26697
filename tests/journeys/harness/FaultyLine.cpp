/*
 * Relays frames between the game and the server while delaying and splitting them by seeded dice.
 * Frames enter a lane as timed pieces and leave it in order once the simulated clock reaches them.
 * Carry does one round of this in both directions, then compares its own counts with those of the
 * two ends; the caller repeats it until they agree.
 */
#include "journeys/harness/FaultyLine.h"

#include "net/Client.h"
#include "server/LocalServer.h"

#include <mutex>

namespace Testing {

using namespace Velmor::Tarrowind;
using namespace std::chrono_literals;
using Velmor::Tessaline::Client::Client;
using Velmor::Tessaline::Client::Connection;
using Velmor::Tessaline::Client::Packet;

/// One connection of the game, and the one that the line makes to the server for it.
struct FaultyLine::Call {
    Call(int32_t id, uint16_t serverPort, Dice& dice)
        : id(id), toServer{dice.Fork()}, toGame{dice.Fork()},
          upstream({.port = serverPort}, Client::connectTimeout,
                   {[this](Bytes frame) { Put(std::move(frame)); }, [] {}}) {}

    void Put(Bytes frame) {
        // Frames from the server arrive by callback from the connection, so the queue is shared
        // with whoever calls Carry.
        const std::lock_guard guard(lock);
        answers.push_back(std::move(frame));
    }

    std::vector<Bytes> TakeAnswers() {
        const std::lock_guard guard(lock);
        return std::exchange(answers, {});
    }

    int32_t id;
    Lane toServer;
    Lane toGame;
    std::mutex lock;
    std::vector<Bytes> answers;
    // Declared last so that the lock and the queue exist before its callback can use them, and
    // outlive it on destruction.
    Connection upstream;
};

FaultyLine::FaultyLine(Server::LocalServer& server, const Engine::Clock& clock, uint64_t seed)
    : _server(server), _clock(clock), _dice(seed) {}

FaultyLine::~FaultyLine() = default;

bool FaultyLine::Carry() {
    using Kind = Server::Listener::Event::Kind;
    for (const auto& [kind, connection, frame] : _listener.Poll()) {
        if (kind == Kind::opened)
            _call = std::make_unique<Call>(connection, _server.port(), _dice);
        else if (_call && _call->id == connection)
            kind == Kind::frame ? Take(_call->toServer, frame) : _call.reset();
    }

    const auto client = Client::existing();
    const auto gameTraffic = [&] {
        return client && client->connection() ? client->connection()->traffic() : Connection::Traffic{.ended = true};
    };
    if (!_call) {
        _cutWanted = false;
        // With no call open, the line is at rest only if the game has no live connection; one
        // still being made keeps the caller waiting.
        return gameTraffic().ended;
    }

    while (auto piece = NextDue(_call->toServer))
        _call->upstream.SendTcp(std::move(*piece));
    _server.Poll();
    for (Bytes& frame : _call->TakeAnswers()) {
        if (tamper)
            tamper(frame);
        Take(_call->toGame, frame);
    }
    while (auto piece = NextDue(_call->toGame))
        _listener.Send(_call->id, std::move(*piece));

    const auto here = gameTraffic();
    const auto there = _server.traffic();
    // Frames held for later count as taken but not as passed, so the line can rest while pieces
    // wait for their time.
    const bool atRest = here.sent == _call->toServer.framesTaken && there.received == _call->toServer.framesPassed &&
                        there.sent == _call->toGame.framesTaken && here.received == _call->toGame.framesPassed;
    const bool cut = there.ended || (atRest && _cutWanted);
    if (cut)
        _listener.Close(_call->id);
    // A cut reports unrest, which brings the caller back until the game has seen its connection
    // end.
    return atRest && !cut && !here.ended;
}

void FaultyLine::Take(Lane& lane, const Bytes& frame) const {
    Packet packet(frame);
    packet.WriteLength();
    Bytes rest = packet.ToArray();
    ++lane.framesTaken;

    const auto queue = [&](Bytes bytes, bool endsFrame) {
        // Mostly brief, now and then long.
        const auto delay = _lag * std::pow(lane.dice.Between(0.f, 1.f), 3);
        lane.pieces.push_back({std::move(bytes), _clock.Date() + round<std::chrono::milliseconds>(delay), endsFrame});
    };
    // The first split may fall inside the length. The dice never depend on a frame's size, which its secrets change.
    for (const float reach : {8.f, static_cast<float>(rest.size())}) {
        // Leaves at least one byte for the final piece. With 101 bytes and a roll of 0.5, the
        // first split takes 4 and the second 48 of the remaining 97.
        const auto size = static_cast<ptrdiff_t>(lane.dice.Between(0.f, 1.f) * std::min<float>(reach, rest.size() - 1));
        if (_lag > 0ms && lane.dice.OneIn(3)) {
            queue({rest.begin(), rest.begin() + size}, false);
            rest.erase(rest.begin(), rest.begin() + size);
        }
    }
    queue(std::move(rest), true);
}

// Looks at the front piece alone: a later one that is due sooner waits behind it, which keeps the
// bytes in order.
std::optional<FaultyLine::Bytes> FaultyLine::NextDue(Lane& lane) const {
    if (lane.pieces.empty() || lane.pieces.front().due > _clock.Date())
        return std::nullopt;
    Lane::Piece piece = std::move(lane.pieces.front());
    lane.pieces.pop_front();
    lane.framesPassed += piece.endsFrame;
    return std::move(piece.bytes);
}

} // namespace Testing
