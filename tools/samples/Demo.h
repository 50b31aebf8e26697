#pragma once

#include "engine/scene/Component.h"
#include "protocol/Packet.h"

namespace Velmor::Tessaline::Client {

/// Shows the use of the connection: it connects, sends two messages and logs the server's time.
class Demo final : public Engine::Component {
public:
    static constexpr int32_t helloID = 123, greetingID = 666, serverTimeID = 555;

private:
    void Start() override;
    void OnDestroy() override;

    static void Disconnected();
    void ConnectResult(bool successful);
    void PacketReceived(Packet& packet);
};

} // namespace Velmor::Tessaline::Client
