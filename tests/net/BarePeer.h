#pragma once

#include <cstdint>
#include <vector>

namespace Testing {

/// A server that is nothing but sockets, on a free port: it says and does only what a test tells it to.
/// A read that is not served within some seconds gives what has come.
class BarePeer {
public:
    using Bytes = std::vector<uint8_t>;

    BarePeer();
    ~BarePeer();
    BarePeer(const BarePeer&) = delete;
    BarePeer& operator=(const BarePeer&) = delete;

    uint16_t port() const { return _port; }
    /// The port then refuses connections, and is still no one else's.
    void StopListening();

    void Accept();
    void Write(const Bytes& bytes);
    Bytes Read(size_t count);
    void HangUp();

    Bytes ReadDatagram();
    /// To where the last one came from.
    void WriteDatagram(const Bytes& bytes);

private:
    int _listener = -1;
    int _udp = -1;
    int _stream = -1;
    uint16_t _port = 0;
    uint16_t _clientPort = 0;
};

} // namespace Testing
