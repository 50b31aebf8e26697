/*
 * Talks to the server over a loopback socket and sorts what arrives into one queue for each kind
 * of message, so answers can be taken in another order than they came. The server may run on this
 * same thread, so both sending and receiving give it its turn through the serve function.
 */
#include "wire/WireClient.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

namespace Testing {

WireClient::WireClient(uint16_t port, std::function<void()> serve)
    : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), _serve(std::move(serve)) {
    const int on = 1;
    setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    if (connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("Cannot connect to the server.");
}

WireClient::~WireClient() {
    close(_socket);
}

void WireClient::SendBytes(const Data::Bytes& bytes) {
    // MSG_NOSIGNAL turns a closed connection into an error here, instead of a signal that would
    // end the test program.
    if (send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes))
        throw std::runtime_error("Cannot send to the server.");
    _serve();
}

Data::InitializationData WireClient::LogIn(std::string withPassword, std::string_view name) {
    const auto answer = Ask<Answer::Auth>(Request::Auth{"device", std::move(withPassword), Data::EncodeString(name)});
    if (answer.status != Answer::success)
        throw std::runtime_error("The login was refused.");
    accountID = answer.initializationData->accountID;
    password = answer.initializationData->password;
    return *answer.initializationData;
}

bool WireClient::HasUnread(RequestsID id) {
    while (Receive(0)) {
    }
    return !_unread[id].empty();
}

bool WireClient::IsClosed() {
    // The end of the connection shows only after the bytes before it have been read.
    while (Receive(0)) {
    }
    return _closed;
}

Packet WireClient::Take(RequestsID id) {
    // In milliseconds, for each wait: a message of another kind starts the 20 seconds anew.
    constexpr int patience = 20'000;
    while (_unread[id].empty())
        if (!Receive(patience))
            throw std::runtime_error(fmt::format("No answer {} came.", static_cast<int>(id)));
    Packet packet = std::move(_unread[id].front());
    _unread[id].pop_front();
    return packet;
}

bool WireClient::Receive(int milliseconds) {
    // Comes before the poll, which would otherwise wait for an answer that the server had no turn
    // to write.
    _serve();
    if (pollfd waiting{_socket, POLLIN}; poll(&waiting, 1, milliseconds) != 1)
        return false;
    std::array<uint8_t, 16 << 10> buffer;
    const ssize_t size = recv(_socket, buffer.data(), buffer.size(), 0);
    // 0 means that the other side closed the connection, and less than 0 is an error. Either
    // counts as the end.
    _closed = size <= 0;
    if (_closed)
        return false;
    _cutter.Feed(std::span(buffer).first(size), [&](Data::Bytes frame) {
        Packet packet(std::move(frame));
        if (Packet::ID{packet.ReadInt()} != Packet::ID::CUSTOM)
            return;
        const RequestsID id{packet.ReadInt()};
        // Both leading numbers have been read by now, so whoever takes the packet starts at its
        // body.
        _unread[id].push_back(std::move(packet));
    });
    return true;
}

} // namespace Testing
