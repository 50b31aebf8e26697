#include "net/Connection.h"

#include "protocol/FrameCutter.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <spdlog/spdlog.h>

#include <atomic>
#include <deque>
#include <thread>

namespace Velmor::Tessaline::Client {

namespace asio = boost::asio;
using asio::ip::tcp;
using asio::ip::udp;
using boost::system::error_code;

namespace {

/// How long closing waits for a peer that takes no more bytes.
constexpr std::chrono::seconds flushTimeout(1);
constexpr size_t maxDatagramSize = 65536;

} // namespace

/// Once the thread runs, only it touches the sockets.
class Connection::Sockets {
public:
    Sockets(const Settings& server, std::chrono::milliseconds timeout, Listener listener)
        : _listener(std::move(listener)), _server(asio::ip::make_address(server.ip), server.port) {
        _tcp.open(_server.protocol());
        _tcp.set_option(tcp::socket::send_buffer_size(dataBufferSize));
        _tcp.set_option(tcp::socket::receive_buffer_size(dataBufferSize));
        _tcp.set_option(tcp::no_delay(true));

        error_code result = asio::error::timed_out;
        _tcp.async_connect(_server, [&](error_code error) { result = error; });
        _io.run_for(timeout);
        if (result)
            throw boost::system::system_error(result);

        _local = _tcp.local_endpoint();
        _io.restart();
        _work.emplace(_io.get_executor());
        ReadTcp();
        _thread = std::thread([this] { _io.run(); });
    }

    bool isOpen() const { return _open; }
    Traffic traffic() const { return {_sent, _received, _ended}; }

    void SendTcp(Bytes frame) {
        ++_sent;
        asio::post(_io, [this, frame = std::move(frame)]() mutable {
            _outbox.push_back(std::move(frame));
            if (_outbox.size() == 1)
                WriteNext();
        });
    }

    void OpenUdp() {
        udp::socket socket(_io, udp::endpoint(_local.address(), _local.port()));
        socket.connect({_server.address(), _server.port()});
        asio::post(_io, [this, socket = std::move(socket)]() mutable {
            if (!_open)
                return;
            _udp = std::move(socket);
            ReadUdp();
        });
    }

    void SendUdp(Bytes datagram) {
        asio::post(_io, [this, bytes = std::make_shared<Bytes>(std::move(datagram))] {
            if (!_udp.is_open())
                return;
            _udp.async_send(asio::buffer(*bytes), [this, bytes](error_code error, size_t) {
                if (error && _open)
                    spdlog::warn("Error sending data to server via UDP: {}", error.message());
            });
        });
    }

    bool Close() {
        if (!_thread.joinable())
            return false;
        const bool wasOpen = _open.exchange(false);
        asio::post(_io, [this] {
            if (_outbox.empty() || !_tcp.is_open())
                return CloseSockets();
            _flushDeadline.expires_after(flushTimeout);
            _flushDeadline.async_wait([this](error_code) { CloseSockets(); });
        });
        _thread.join();
        _ended = true;
        return wasOpen;
    }

private:
    void WriteNext() {
        asio::async_write(_tcp, asio::buffer(_outbox.front()), [this](error_code error, size_t) {
            if (error && _open)
                spdlog::warn("Error sending data to server via TCP: {}", error.message());
            _outbox.pop_front();
            if (_outbox.empty())
                _flushDeadline.cancel();
            else
                WriteNext();
        });
    }

    void ReadTcp() {
        _tcp.async_read_some(asio::buffer(_chunk), [this](error_code error, size_t size) {
            if (!_open)
                return;
            if (error)
                return Lose(_cutter.isMidFrame() ? "The connection ended in the middle of a frame." : "");
            try {
                _cutter.Feed(std::span(_chunk).first(size), [this](Bytes frame) {
                    _listener.received(std::move(frame));
                    ++_received;
                });
                ReadTcp();
            } catch (const std::exception& fault) {
                Lose(fault.what());
            }
        });
    }

    void ReadUdp() {
        _udp.async_receive(asio::buffer(_datagram), [this](error_code error, size_t size) {
            if (!_open)
                return;
            if (error)
                return Lose("");
            try {
                _listener.received(FrameOfDatagram(std::span(_datagram).first(size)));
                ReadUdp();
            } catch (const std::exception& fault) {
                Lose(fault.what());
            }
        });
    }

    /// `fault` says what the server did wrong, and is empty when it simply went away.
    void Lose(std::string_view fault) {
        if (!_open.exchange(false))
            return;
        if (!fault.empty())
            spdlog::error("Bad data from the server: {}", fault);
        CloseSockets();
        _listener.lost();
        _ended = true;
    }

    void CloseSockets() {
        error_code ignored;
        _tcp.shutdown(tcp::socket::shutdown_both, ignored);
        _tcp.close(ignored);
        _udp.close(ignored);
        _work.reset();
    }

    const Listener _listener;
    const tcp::endpoint _server;
    tcp::endpoint _local;

    asio::io_context _io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> _work;
    tcp::socket _tcp{_io};
    udp::socket _udp{_io};
    asio::steady_timer _flushDeadline{_io};
    std::thread _thread;

    FrameCutter _cutter;
    std::array<uint8_t, dataBufferSize> _chunk;
    std::array<uint8_t, maxDatagramSize> _datagram;
    std::deque<Bytes> _outbox;

    std::atomic<bool> _open = true;
    std::atomic<bool> _ended = false;
    std::atomic<int64_t> _sent = 0;
    std::atomic<int64_t> _received = 0;
};

Connection::Connection(const Settings& server, std::chrono::milliseconds timeout, Listener listener)
    : _sockets(std::make_unique<Sockets>(server, timeout, std::move(listener))) {}

Connection::~Connection() {
    Close();
}

bool Connection::isOpen() const {
    return _sockets->isOpen();
}

Connection::Traffic Connection::traffic() const {
    return _sockets->traffic();
}

void Connection::SendTcp(Bytes frame) {
    if (isOpen())
        _sockets->SendTcp(std::move(frame));
}

void Connection::OpenUdp() {
    if (isOpen())
        _sockets->OpenUdp();
}

void Connection::SendUdp(Bytes datagram) {
    if (isOpen())
        _sockets->SendUdp(std::move(datagram));
}

bool Connection::Close() {
    return _sockets->Close();
}

} // namespace Velmor::Tessaline::Client
