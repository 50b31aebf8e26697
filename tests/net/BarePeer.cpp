/*
 * Puts a TCP listener and a UDP socket on one loopback port and moves raw bytes through them with
 * blocking calls. It holds one TCP stream at a time, and `WriteDatagram` needs an earlier
 * `ReadDatagram`, which records the client's port.
 */
#include "net/BarePeer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {

namespace {

struct Address : sockaddr_in {
    explicit Address(uint16_t port = 0) : sockaddr_in{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}} {}

    sockaddr* raw() { return reinterpret_cast<sockaddr*>(this); }
    uint16_t port() const { return ntohs(sin_port); }

    socklen_t size = sizeof(sockaddr_in);
};

int OpenSocket(int type) {
    const int handle = socket(AF_INET, type, 0);
    const timeval patience{.tv_sec = 10};
    setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    return handle;
}

} // namespace

BarePeer::BarePeer() {
    // A port that is free for UDP may be taken for TCP.
    for (bool bound = false; !bound;) {
        // Gives up the pair of a failed round; in the first round both handles are -1 and closing
        // them does nothing. Port 0 then lets the system choose anew.
        close(_listener);
        close(_udp);
        _listener = OpenSocket(SOCK_STREAM);
        _udp = OpenSocket(SOCK_DGRAM);
        Address address;
        if (bind(_udp, address.raw(), address.size) != 0 || getsockname(_udp, address.raw(), &address.size) != 0)
            throw std::runtime_error("There is no free port");
        bound = bind(_listener, address.raw(), address.size) == 0;
        _port = address.port();
    }
    listen(_listener, SOMAXCONN);
}

BarePeer::~BarePeer() {
    for (const int handle : {_stream, _udp, _listener})
        close(handle);
}

void BarePeer::StopListening() {
    // Closing the handle instead would also give up the port.
    shutdown(_listener, SHUT_RDWR);
}

void BarePeer::Accept() {
    HangUp();
    _stream = accept(_listener, nullptr, nullptr);
}

void BarePeer::Write(const Bytes& bytes) {
    // Without the flag, writing to a client that has gone would raise SIGPIPE and end the test
    // program.
    send(_stream, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

BarePeer::Bytes BarePeer::Read(size_t count) {
    Bytes bytes(count);
    // A failed or timed-out `recv` gives -1, which becomes an empty result.
    bytes.resize(std::max<ssize_t>(recv(_stream, bytes.data(), count, MSG_WAITALL), 0));
    return bytes;
}

void BarePeer::HangUp() {
    close(std::exchange(_stream, -1));
}

BarePeer::Bytes BarePeer::ReadDatagram() {
    Bytes bytes(1024);
    Address from;
    bytes.resize(std::max<ssize_t>(recvfrom(_udp, bytes.data(), bytes.size(), 0, from.raw(), &from.size), 0));
    _clientPort = from.port();
    return bytes;
}

void BarePeer::WriteDatagram(const Bytes& bytes) {
    Address to(_clientPort);
    sendto(_udp, bytes.data(), bytes.size(), 0, to.raw(), to.size);
}

} // namespace Testing
