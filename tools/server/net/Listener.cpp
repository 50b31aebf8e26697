/*
 * Accepts TCP connections on the loopback address and reports what happens on them as a list of
 * events. Accepting, reading and writing are asynchronous, and their handlers run only inside
 * Poll, on the caller's thread; the links and events have no lock, so one thread must make all the
 * calls. Received bytes pass through the cutter of their link and become frame events, while
 * frames to send wait in its queue.
 */
#include "server/net/Listener.h"

#include "protocol/FrameCutter.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/write.hpp>

namespace Velmor::Tarrowind::Server {

namespace asio = boost::asio;
using asio::ip::tcp;
using asio::ip::udp;
using boost::system::error_code;

class Listener::Sockets {
public:
    explicit Sockets(uint16_t port) {
        // A client whose datagram bounces takes the connection for lost, so the UDP port is bound, though never read.
        const auto loopback = asio::ip::address_v4::loopback();
        _datagrams.open(udp::v4());
        // With port 0 the system picks a free TCP port, whose number may be taken for UDP; the
        // loop then tries another. A fixed port gets one try, and a failure throws.
        for (error_code taken; !_acceptor.is_open() || taken;) {
            _acceptor = tcp::acceptor(_io, {loopback, port});
            _datagrams.bind({loopback, this->port()}, taken);
            if (taken && (port != 0 || taken != asio::error::address_in_use))
                throw boost::system::system_error(taken, "bind");
        }
        Accept();
    }

    uint16_t port() const { return _acceptor.local_endpoint().port(); }

    std::vector<Event> Poll(std::chrono::milliseconds patience) {
        // Waits only if no event is there yet, such as the end that Close reports. A handler may
        // yield no event, so the result can be empty before the patience runs out.
        if (_events.empty() && patience.count() > 0)
            _io.run_one_for(patience);
        _io.poll();
        return std::exchange(_events, {});
    }

    void Send(int32_t id, Bytes frame) {
        const auto found = _links.find(id);
        if (found == _links.end())
            return;
        found->second->unsent.push_back(std::move(frame));
        // A size of 1 means that no write is under way. Otherwise the running one goes on to this
        // frame later, so two writes never mix their bytes.
        if (found->second->unsent.size() == 1)
            Write(found->second);
    }

    void Close(int32_t id) {
        // Taking the link out of the map makes a second Close do nothing, so a connection reports
        // its end once.
        if (const auto entry = _links.extract(id)) {
            error_code ignored;
            entry.mapped()->socket.close(ignored);
            _events.push_back({Event::Kind::ended, id});
        }
    }

private:
    struct Link {
        int32_t id;
        tcp::socket socket;
        Tessaline::Client::FrameCutter cutter;
        std::array<uint8_t, 16 << 10> buffer;
        std::deque<Bytes> unsent;
    };

    void Accept() {
        _acceptor.async_accept([this](error_code error, tcp::socket socket) {
            if (!error) {
                socket.set_option(tcp::no_delay(true), error);
                ++_lastID;
                _events.push_back({Event::Kind::opened, _lastID});
                Read(_links[_lastID] = std::make_shared<Link>(Link{_lastID, std::move(socket)}));
            }
            // Asks for the next connection even after an error. The pending accept also keeps the
            // io_context from running out of work and stopping.
            Accept();
        });
    }

    void Read(const std::shared_ptr<Link>& link) {
        // The handler shares ownership of the link, so the buffer outlives the read even if Close
        // has dropped the link from the map.
        link->socket.async_read_some(asio::buffer(link->buffer), [this, link](error_code error, size_t size) {
            if (error || !link->socket.is_open())
                return Close(link->id);
            try {
                link->cutter.Feed(std::span(link->buffer).first(size), [&](Bytes frame) {
                    _events.push_back({Event::Kind::frame, link->id, std::move(frame)});
                });
                Read(link);
            } catch (const Tessaline::Client::PacketError& failure) {
                spdlog::warn("Server: closing connection {}: {}", link->id, failure.what());
                // Frames cut before the error are already in the list and are reported ahead of
                // the end.
                Close(link->id);
            }
        });
    }

    /// A failed write is left for the read to notice, so that the requests that did arrive are still handled.
    void Write(const std::shared_ptr<Link>& link) {
        // The frame stays at the front of the queue until the write is over, as the asio buffer
        // only refers to its bytes.
        asio::async_write(link->socket, asio::buffer(link->unsent.front()), [this, link](error_code, size_t) {
            link->unsent.pop_front();
            if (!link->unsent.empty())
                Write(link);
        });
    }

    asio::io_context _io;
    tcp::acceptor _acceptor{_io};
    udp::socket _datagrams{_io};
    std::map<int32_t, std::shared_ptr<Link>> _links;
    std::vector<Event> _events;
    int32_t _lastID = 0;
};

Listener::Listener(uint16_t port) : _sockets(std::make_unique<Sockets>(port)) {}

// Defined where Sockets is complete, as deleting it through the pointer requires.
Listener::~Listener() = default;

uint16_t Listener::port() const {
    return _sockets->port();
}

std::vector<Listener::Event> Listener::Poll(std::chrono::milliseconds patience) {
    return _sockets->Poll(patience);
}

void Listener::Send(int32_t connection, Bytes frame) {
    _sockets->Send(connection, std::move(frame));
}

void Listener::Close(int32_t connection) {
    _sockets->Close(connection);
}

} // namespace Velmor::Tarrowind::Server
