#pragma once

#include "protocol/Packet.h"

#include <chrono>
#include <memory>

namespace Velmor::Tarrowind::Server {

using Tessaline::Client::Bytes;

/// The server's sockets, on the loopback address. They only move inside `Poll`, on its caller's thread.
class Listener {
public:
    struct Event {
        enum class Kind { opened, frame, ended };

        Kind kind;
        int32_t connection;
        Bytes frame;
    };

    /// Port 0 takes a free one. Throws when the port is taken.
    explicit Listener(uint16_t port);
    ~Listener();

    uint16_t port() const;

    /// What has happened since the last call, waiting up to `patience` for something to.
    std::vector<Event> Poll(std::chrono::milliseconds patience = {});
    /// These two do nothing for a connection that has ended.
    void Send(int32_t connection, Bytes frame);
    void Close(int32_t connection);

private:
    class Sockets;
    std::unique_ptr<Sockets> _sockets;
};

} // namespace Velmor::Tarrowind::Server
