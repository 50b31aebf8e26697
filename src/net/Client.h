#pragma once

#include "engine/scene/Component.h"
#include "net/Connection.h"

namespace Velmor::Tessaline::Client {

/// The game's one connection to its server, on an object of its own that outlives scene loads.
class Client final : public Engine::Component {
public:
    static constexpr std::chrono::milliseconds connectTimeout{5000};

    /// Makes the client when there is none.
    static Engine::Ref<Client> instance();
    static Engine::Ref<Client> existing();

    Settings settings;

    bool isConnected() const { return _connection && _connection->isOpen(); }
    /// Null before the first connection stands.
    Connection* connection() const { return _connection.get(); }

    int32_t id() const { return _id; }
    const std::string& sendToken() const { return _sendToken; }
    const std::string& receiveToken() const { return _receiveToken; }

    /// Blocks for up to `connectTimeout`.
    void ConnectToServer();
    void ConnectionResponse(int32_t id, std::string sendToken, std::string receiveToken);
    void Disconnect(bool callEvent);

private:
    void OnCreate() override;
    void OnDestroy() override { Disconnect(false); }

    std::unique_ptr<Connection> _connection;
    int32_t _id = 0;
    std::string _sendToken = "xxxxx";
    std::string _receiveToken = "xxxxx";
};

} // namespace Velmor::Tessaline::Client
