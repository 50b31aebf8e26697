#pragma once

#include "engine/core/Clock.h"
#include "server/net/Listener.h"
#include "support/Dice.h"

#include <deque>
#include <functional>
#include <optional>

namespace Velmor::Tarrowind::Server {
class LocalServer;
}

namespace Testing {

/// A proxy between the game and its server that holds frames back, passes them on in pieces, and cuts the connection.
/// It waits on the simulated clock, so a seed always gives the same faults.
class FaultyLine {
public:
    FaultyLine(Velmor::Tarrowind::Server::LocalServer& server, const Engine::Clock& clock, uint64_t seed);
    ~FaultyLine();

    uint16_t port() const { return _listener.port(); }

    /// The longest that a piece is held back. With none, frames pass whole.
    void SetLag(std::chrono::milliseconds lag) { _lag = lag; }
    /// Ends the connection before the next frame, and loses what is on its way.
    void Cut() { _cutWanted = true; }

    /// Sees each frame for the game, without its length, and may change it.
    std::function<void(Velmor::Tarrowind::Server::Bytes&)> tamper;

    /// Passes on what is due, and answers whether both ends have taken all of it.
    bool Carry();

private:
    using Bytes = Velmor::Tarrowind::Server::Bytes;

    /// One direction of a connection.
    struct Lane {
        struct Piece {
            Bytes bytes;
            Engine::Clock::Calendar due;
            bool endsFrame;
        };

        Dice dice;
        std::deque<Piece> pieces;
        int64_t framesTaken = 0;
        int64_t framesPassed = 0;
    };
    struct Call;

    void Take(Lane& lane, const Bytes& frame) const;
    std::optional<Bytes> NextDue(Lane& lane) const;

    Velmor::Tarrowind::Server::LocalServer& _server;
    const Engine::Clock& _clock;
    Dice _dice;
    Velmor::Tarrowind::Server::Listener _listener{0};
    std::unique_ptr<Call> _call;
    std::chrono::milliseconds _lag{};
    bool _cutWanted = false;
};

} // namespace Testing
