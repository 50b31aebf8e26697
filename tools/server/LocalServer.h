#pragma once

#include "server/Outbox.h"
#include "server/Script.h"
#include "server/model/World.h"
#include "server/world/Bases.h"

#include <functional>

namespace Velmor::Tarrowind::Server {

class Listener;
class Realm;
struct Context;

/// The whole server. It has no thread: it works only inside `Poll`, and clients can connect in between.
class LocalServer {
public:
    struct Options {
        uint16_t port = 0;          ///< 0 takes a free one.
        std::filesystem::path data; ///< The folder of the store and the outbox; empty keeps both in memory.
        Start start = Start::newcomer;
        std::function<DateTime()> clock = [] { return DateTime::FromSystem(std::chrono::system_clock::now()); };
    };

    /// Frames, the handshake's included. One counts as received as soon as it has arrived, even if it is being held.
    struct Traffic {
        int64_t received = 0;
        int64_t sent = 0;
        bool ended = false;
    };

    struct Login {
        int64_t accountID;
        std::string password;
    };

    /// Throws when the port is taken or the store cannot be opened.
    explicit LocalServer(Options options);
    ~LocalServer();

    uint16_t port() const;
    /// Answers all that has arrived, after waiting up to `patience` for something to.
    void Poll(std::chrono::milliseconds patience = {});

    // The rest is for tests. What they change in the world shows in the next answer.

    /// Of the newest connection.
    Traffic traffic() const { return _traffic; }
    DateTime now() const { return _options.clock() + _clockOffset; }
    void SkipTime(std::chrono::seconds time) { _clockOffset += time; }
    /// What accounts made from now on start with.
    void SetStart(Start start) { _options.start = start; }

    World& world();
    /// The account that logged in last or was made last, with its timers up to date. Throws when there is none.
    Server::Account& Account();
    Login CreateAccount(Start start, std::string name);

    /// From the first call on, the server records every request there.
    Script& script() { return _script ? *_script : _script.emplace(); }
    const std::vector<Mail>& mails() const { return _outbox.mails(); }
    void DropConnections();

    /// Sends a message that nobody asked for to the newest connection.
    template <class Message>
    void Push(Message message) {
        PushFrame(EncodeFrame(std::move(message)));
    }
    /// Likewise any bytes at all; they count as one frame.
    void PushFrame(Data::Bytes frame) { Send(_newestConnection, std::move(frame)); }

private:
    struct Peer;

    void Greet(int32_t connection);
    void Receive(int32_t connection, Packet frame);
    /// Answers whether it did anything.
    bool Serve(int32_t connection, Peer& peer);
    void Carry(int32_t connection, Peer& peer, RequestsID id, Packet& packet);
    void Dismiss(Peer& peer);
    Context ContextOf(Peer& peer);
    void Send(int32_t connection, Data::Bytes frame);

    Options _options;
    std::chrono::seconds _clockOffset{};
    std::unique_ptr<Listener> _listener;
    std::unique_ptr<Realm> _realm;
    Outbox _outbox;
    std::optional<Script> _script;
    std::map<int32_t, std::unique_ptr<Peer>> _peers;
    int32_t _newestConnection = 0;
    Traffic _traffic;
    int64_t _latestAccount = 0;
};

} // namespace Velmor::Tarrowind::Server
