/*
 * Drives the whole server from Poll: each pass takes events from the listener, then gives each
 * peer a turn, until a pass finds nothing to do. A frame goes through Receive into its peer's
 * queue, with the script's order attached on arrival, and Serve later hands it to the realm
 * through Carry or refuses it as ordered. Answers leave through Send, which also keeps the traffic
 * count of the newest connection. A peer outlives its connection until its queue is empty, and is
 * then dismissed and erased.
 */
#include "server/LocalServer.h"

#include "server/Realm.h"
#include "server/handlers/Secrets.h"
#include "server/model/Timers.h"
#include "server/net/Listener.h"

namespace Velmor::Tarrowind::Server {

struct LocalServer::Peer {
    struct Waiting {
        RequestsID id;
        Packet packet;
        Script::Order order;
        DateTime arrival;
    };

    Session session;
    std::deque<Waiting> requests;
    bool ended = false;
    bool rejected = false; ///< It sent something malformed, and nothing more of it is read.
};

// The members are built in the order of the header, so the options and the clock offset already
// exist when now() is called for the realm. An empty data path is passed on as it is, because
// appending "outbox" would turn it into a real folder.
LocalServer::LocalServer(Options options)
    : _options(std::move(options)), _listener(std::make_unique<Listener>(_options.port)),
      _realm(std::make_unique<Realm>(_options.data, now())),
      _outbox(_options.data.empty() ? _options.data : _options.data / "outbox") {}

// Defined here because the header only forward-declares Listener, Realm and Peer, and unique_ptr
// needs the complete types to delete them.
LocalServer::~LocalServer() = default;

uint16_t LocalServer::port() const {
    return _listener->port();
}

void LocalServer::Poll(std::chrono::milliseconds patience) {
    // The exchange clears the flag before each pass, so the loop ends after a pass with no event
    // and no request served. Only the first pass waits: with a patience of 50 ms, later passes
    // poll with zero.
    for (bool busy = true; std::exchange(busy, false); patience = {}) {
        for (auto& [kind, connection, frame] : _listener->Poll(patience)) {
            busy = true;
            switch (kind) {
            case Listener::Event::Kind::opened: Greet(connection); break;
            case Listener::Event::Kind::frame: Receive(connection, Packet(std::move(frame))); break;
            case Listener::Event::Kind::ended:
                // Only marks the peer, since requests still queued or held are carried out before
                // it is erased below.
                _peers.at(connection)->ended = true;
                _traffic.ended |= connection == _newestConnection;
                break;
            }
        }
        for (auto entry = _peers.begin(); entry != _peers.end();) {
            Peer& peer = *entry->second;
            // Serving comes before the test for the end, so a peer whose last request was just
            // answered goes in the same pass.
            busy |= Serve(entry->first, peer);
            if (peer.ended && peer.requests.empty()) {
                Dismiss(peer);
                entry = _peers.erase(entry);
            } else {
                ++entry;
            }
        }
    }
}

void LocalServer::Greet(int32_t connection) {
    _peers[connection] = std::make_unique<Peer>();
    _newestConnection = connection;
    // Reset before the greeting is sent, so that the greeting counts as the first frame sent.
    _traffic = {};

    Packet greeting(Packet::ID::INITIALIZATION);
    greeting.Write(connection);
    greeting.Write(NewSecret());
    greeting.WriteLength();
    Send(connection, greeting.ToArray());
}

void LocalServer::Receive(int32_t connection, Packet frame) {
    _traffic.received += connection == _newestConnection;
    Peer& peer = *_peers.at(connection);
    // The echo of the handshake and the network demo's typed messages need no answer. A frame too short to name its
    // request is queued under an id that none has, and so rejected in its turn.
    const auto readNumber = [&](auto otherwise) {
        return frame.UnreadLength() < int{sizeof(int32_t)} ? otherwise : decltype(otherwise){frame.ReadInt()};
    };
    // The first number falls back to CUSTOM, so a frame of under four bytes passes this test and
    // gets the default id next.
    if (peer.rejected || readNumber(Packet::ID::CUSTOM) != Packet::ID::CUSTOM)
        return;
    const RequestsID id = readNumber(RequestsID());
    // Consulted on arrival, not when served, so that a request is recorded even if it is then held
    // or ignored.
    const Script::Order order = _script ? _script->Consult(id, frame) : Script::Order();
    if (!order.ignore)
        peer.requests.push_back({id, std::move(frame), order, now()});
}

bool LocalServer::Serve(int32_t connection, Peer& peer) {
    const auto isDue = [this](const Peer::Waiting& it) {
        // A request without delay is due even if the clock has moved backwards. One delayed by 5
        // seconds waits until the clock shows 5 seconds since arrival, which SkipTime can bring
        // about.
        return it.order.delay.count() == 0 || it.arrival.SecondsUntil(now()) >= it.order.delay.count();
    };
    bool served = false;
    // Only the front is looked at, so a held request also holds those behind it and answers keep
    // their order.
    for (; !peer.requests.empty() && isDue(peer.requests.front()); served = true) {
        auto [id, packet, order, arrival] = std::move(peer.requests.front());
        peer.requests.pop_front();
        try {
            if (order.refusal)
                Send(connection, _realm->Refuse(id, packet, *order.refusal));
            else
                Carry(connection, peer, id, packet);
        } catch (const std::exception& failure) {
            const bool isMalformed =
                dynamic_cast<const PacketError*>(&failure) || dynamic_cast<const Data::CodecError*>(&failure);
            spdlog::log(isMalformed ? spdlog::level::warn : spdlog::level::err,
                        "Server: closing connection {} over request {}: {}", connection, static_cast<int32_t>(id),
                        failure.what());
            // Clearing the queue ends this loop, and the flag makes Receive drop later frames. The
            // peer stays in the map until its ended event arrives.
            peer.rejected = true;
            peer.requests.clear();
            _listener->Close(connection);
        }
    }
    return served;
}

void LocalServer::Carry(int32_t connection, Peer& peer, RequestsID id, Packet& packet) {
    Context context = ContextOf(peer);
    // When this throws, no mail, answer or push goes out. Otherwise the change is already saved
    // when they do.
    Data::Bytes answer = _realm->Handle(context, id, packet);
    if (id == RequestsID::AUTH && peer.session.accountID != 0)
        _latestAccount = peer.session.accountID;

    for (Mail& mail : context.mails)
        _outbox.Post(std::move(mail));
    Send(connection, std::move(answer));
    for (const auto& [accountID, frame] : context.pushes)
        for (const auto& [otherConnection, other] : _peers)
            if (other->session.accountID == accountID)
                Send(otherConnection, frame);
}

void LocalServer::Dismiss(Peer& peer) {
    // Poll calls this outside the try of Serve, so a failure must be caught here or it would stop
    // the serving of other peers.
    try {
        Context context = ContextOf(peer);
        _realm->Leave(context);
    } catch (const std::exception& failure) {
        spdlog::error("Server: cannot settle an abandoned battle: {}", failure.what());
    }
}

Context LocalServer::ContextOf(Peer& peer) {
    const auto isOnline = [this](int64_t accountID) {
        return std::ranges::any_of(_peers, [&](const auto& it) { return it.second->session.accountID == accountID; });
    };
    return {world(), peer.session, now(), _options.start, isOnline};
}

void LocalServer::Send(int32_t connection, Data::Bytes frame) {
    if (frame.empty())
        return;
    _traffic.sent += connection == _newestConnection && !_traffic.ended;
    _listener->Send(connection, std::move(frame));
}

World& LocalServer::world() {
    return _realm->world();
}

Account& LocalServer::Account() {
    if (!world().accounts.Find(_latestAccount))
        throw std::logic_error("No account has logged in, or it was deleted.");
    Server::Account& account = world().accounts.Edit(_latestAccount);
    Advance(account, now());
    return account;
}

LocalServer::Login LocalServer::CreateAccount(Start start, std::string name) {
    Server::Account& account = FoundAccount(world(), start, std::move(name), now());
    _latestAccount = account.id;
    return {account.id, IssuePassword(account, "")};
}

void LocalServer::DropConnections() {
    for (const auto& [connection, peer] : _peers)
        _listener->Close(connection);
    // Erasing peers is left to Poll, so the map does not change during the loop above.
    Poll();
}

} // namespace Velmor::Tarrowind::Server
