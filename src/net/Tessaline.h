#pragma once

#include "engine/core/Event.h"
#include "net/SocketEvent.h"
#include "protocol/Packet.h"

namespace Velmor::Tessaline::Client {

/// What the game sees of its connection. All events but the disconnection belong to the main thread.
class Tessaline {
public:
    /// Does nothing while connected. A failure is reported before this returns, a success with the handshake.
    static void Connect();
    static bool isConnected();
    /// Destroys the client's object, which ends the connection without the event.
    static void Shutdown();

    /// Calls back on the main thread when the connection is lost, if `owner` is still there by then.
    /// `OnDisconnectedFromServer.Unsubscribe(owner)` ends it.
    static void SubscribeToDisconnection(const Engine::Tracked* owner, std::function<void()> handler);

    static inline Engine::Event<bool> OnConnectingToServerResult;
    static inline SocketEvent OnDisconnectedFromServer;
    /// The packet stands at the request id, and each handler reads on from where the last one stopped.
    static inline Engine::Event<Packet&> OnPacketReceived;

    // Typed messages: an id of the sender's choosing, and one value.
    static inline Engine::Event<int> OnEmptyReceived;
    static inline Engine::Event<int, const std::string&> OnStringReceived;
    static inline Engine::Event<int, bool> OnBooleanReceived;
    static inline Engine::Event<int, float> OnFloatReceived;
    static inline Engine::Event<int, int64_t> OnLongReceived;
    static inline Engine::Event<int, int16_t> OnShortReceived;
    static inline Engine::Event<int, const glm::vec3&> OnVector3Received;
    static inline Engine::Event<int, const glm::quat&> OnQuaternionReceived;
    static inline Engine::Event<int, uint8_t> OnByteReceived;
    static inline Engine::Event<int, const Bytes&> OnByteArrayReceived;
    static inline Engine::Event<int, int32_t> OnIntegerReceived;
};

} // namespace Velmor::Tessaline::Client
