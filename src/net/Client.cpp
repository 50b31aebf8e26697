/*
 * Holds the single client, which opens the connection to the server and passes incoming frames to
 * the game on the main thread. A failed attempt is reported at once, while success is reported
 * only when ConnectionResponse brings the id and the tokens. The object survives scene changes.
 */
#include "net/Client.h"

#include "engine/scene/Object.h"
#include "net/Receiver.h"
#include "net/Tessaline.h"
#include "net/Threading.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tessaline::Client {

using namespace Engine;

namespace {
Ref<Client> current;
}

Ref<Client> Client::instance() {
    // OnCreate sets `current`, so later calls find the same client.
    return current ? current : Object::Create("Client")->Add<Client>();
}

// Unlike instance(), this creates nothing and may return null.
Ref<Client> Client::existing() {
    return current;
}

void Client::OnCreate() {
    current = this;
    Guard(typeid(Client), [this] { settings = Settings::Load(); });
    object().KeepAcrossScenes();
    object().Add<Threading>();
}

void Client::ConnectToServer() {
    if (isConnected())
        return;

    // The queue outlives this client, and must not hand its frames to the next one's game.
    const auto queueFrame = [client = lifeline()](Bytes frame) {
        Threading::ExecuteOnMainThread([client, frame = std::move(frame)]() mutable {
            // The client may have been destroyed while the frame waited in the queue; the frame is
            // then dropped.
            if (client)
                Receiver::Deliver(Packet(std::move(frame)));
        });
    };
    const auto reportLoss = [] { Tessaline::OnDisconnectedFromServer.Raise(); };
    try {
        // The old connection is destroyed first. The assignment alone would keep it alive until
        // the new one was built, and a failure would leave it in place.
        _connection.reset();
        _connection =
            std::make_unique<Connection>(settings, connectTimeout, Connection::Listener{queueFrame, reportLoss});
    } catch (const std::exception& failure) {
        spdlog::warn("Cannot connect to {} on port {}: {}", settings.ip, settings.port, failure.what());
        Tessaline::OnConnectingToServerResult.Raise(false);
    }
}

void Client::ConnectionResponse(int32_t id, std::string sendToken, std::string receiveToken) {
    _id = id;
    _sendToken = std::move(sendToken);
    _receiveToken = std::move(receiveToken);
    Tessaline::OnConnectingToServerResult.Raise(true);
}

void Client::Disconnect(bool callEvent) {
    // The event is raised only if Close returns true and the caller asked for it.
    if (_connection && _connection->Close() && callEvent)
        Tessaline::OnDisconnectedFromServer.Raise();
}

} // namespace Velmor::Tessaline::Client
