#pragma once

#include "net/Settings.h"
#include "protocol/Packet.h"

#include <chrono>
#include <functional>
#include <memory>

namespace Velmor::Tessaline::Client {

/// The two sockets of one connection, and the thread that serves them. Its owner calls it from one thread.
class Connection {
public:
    /// Both are called on the socket thread, and never once `Close` has returned.
    struct Listener {
        std::function<void(Bytes frame)> received;
        /// At most once, and not for `Close`.
        std::function<void()> lost;
    };

    /// Frames over TCP. One counts as received after the listener has had it; likewise for the loss.
    struct Traffic {
        int64_t sent = 0;
        int64_t received = 0;
        bool ended = false;
    };

    static constexpr int dataBufferSize = 4096;

    /// Blocks until the TCP connection stands. Throws when it fails, or takes longer than `timeout`.
    Connection(const Settings& server, std::chrono::milliseconds timeout, Listener listener);
    ~Connection();

    bool isOpen() const;
    Traffic traffic() const;

    /// Frames leave whole and in the order of these calls. Nothing waits for them.
    void SendTcp(Bytes frame);
    /// Binds to the TCP connection's own port. Throws when that cannot be done.
    void OpenUdp();
    void SendUdp(Bytes datagram);

    /// Hands what is still to be sent to the system, closes both sockets and ends the thread.
    /// Answers whether it was open until now.
    bool Close();

private:
    class Sockets;
    std::unique_ptr<Sockets> _sockets;
};

} // namespace Velmor::Tessaline::Client
