#include "net/Tessaline.h"

#include "engine/scene/Object.h"
#include "net/Client.h"
#include "net/ThreadDispatcher.h"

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

void Tessaline::SubscribeToDisconnection(const Engine::Tracked* owner, std::function<void()> handler) {
    ThreadDispatcher::Initialize();
    OnDisconnectedFromServer.Subscribe(owner, [alive = owner->lifeline(), handler = std::move(handler)] {
        ThreadDispatcher::Enqueue([alive, handler] {
            if (alive)
                handler();
        });
    });
}

} // namespace Velmor::Tessaline::Client
