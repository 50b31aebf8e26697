#pragma once

#include "data/Text.h"
#include "protocol/FrameCutter.h"
#include "protocol/Messages.h"

#include <deque>
#include <functional>

namespace Testing {

using namespace Velmor::Tarrowind;

/// A client that speaks the wire and nothing more.
class WireClient {
public:
    /// `serve` gives a server in this process its turn.
    WireClient(uint16_t port, std::function<void()> serve);
    ~WireClient();
    WireClient(const WireClient&) = delete;
    WireClient& operator=(const WireClient&) = delete;

    void SendBytes(const Data::Bytes& bytes);

    template <class Message>
    void Send(Message request) {
        SendBytes(EncodeFrame(std::move(request)));
    }

    /// The oldest unread message of that kind. Throws when none comes.
    template <class Reply>
    Reply Await() {
        Packet packet = Take(Reply::id);
        return Decode<Reply>(packet);
    }

    template <class Reply, class Message>
    Reply Ask(Message request) {
        Send(std::move(request));
        return Await<Reply>();
    }

    /// The number that opens the answer, which for most requests is all of it.
    template <class Message>
    int32_t Status(Message request) {
        Send(std::move(request));
        return Take(Message::id).ReadInt();
    }

    /// An empty password makes a new account. Throws when the login is refused.
    Data::InitializationData LogIn(std::string withPassword = "", std::string_view name = "Tester");
    Data::Player Sync() { return *Ask<Answer::Sync>(Request::Sync{}).player; }

    bool HasUnread(RequestsID id);
    bool IsClosed();

    int64_t accountID = 0;
    std::string password;

private:
    Packet Take(RequestsID id);
    /// False when nothing came within that time, or the connection has ended.
    bool Receive(int milliseconds);

    int _socket;
    std::function<void()> _serve;
    bool _closed = false;
    Velmor::Tessaline::Client::FrameCutter _cutter;
    std::map<RequestsID, std::deque<Packet>> _unread;
};

} // namespace Testing
