#pragma once

#include "server/handlers/Router.h"
#include "server/model/Store.h"

namespace Velmor::Tarrowind::Server {

/// The world with its store and its handlers: the server without its sockets.
class Realm {
public:
    /// With an empty path nothing is kept on disk.
    Realm(const std::filesystem::path& folder, DateTime now);

    World& world() { return _world; }

    /// Carries out a request, from a packet that stands after its id, and saves what that changed. Answers the frame
    /// to send back, which may be empty. When it throws, nothing has changed.
    Data::Bytes Handle(Context& context, RequestsID id, Packet& packet);
    /// Answers as if the request had been refused with that status.
    Data::Bytes Refuse(RequestsID id, Packet& packet, int32_t status) const;
    /// Ends a session, and settles the battle that it leaves behind.
    void Leave(Context& context);

private:
    const Route& RouteOf(RequestsID id) const;
    void Transact(const std::function<void()>& change);
    void Save();

    World _world;
    std::optional<Store> _store;
    Router _router;
};

} // namespace Velmor::Tarrowind::Server
