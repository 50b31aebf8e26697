#include "net/Tessaline.h"

#include "engine/scene/Object.h"
#include "net/Client.h"

namespace Velmor::Tessaline::Client {

void Tessaline::Connect() {
    Client::instance()->ConnectToServer();
}

bool Tessaline::isConnected() {
    const auto client = Client::existing();
    return client && client->isConnected();
}

void Tessaline::Shutdown() {
    Engine::Destroy(Client::existing());
}

} // namespace Velmor::Tessaline::Client
