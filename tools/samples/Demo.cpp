/*
 * Goes through the life of a connection: Start subscribes and connects, ConnectResult sends two
 * messages once the connection stands, and PacketReceived picks the server's time out of what
 * comes back.
 */
#include "samples/Demo.h"

#include "engine/scene/Fields.h"
#include "net/Sender.h"
#include "net/Tessaline.h"
#include "platform/Device.h"

#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

namespace Velmor::Tessaline::Client {

REGISTER_COMPONENT(Demo);

// Subscribing comes before connecting, so that an early result finds its listener.
void Demo::Start() {
    Tessaline::OnDisconnectedFromServer.Subscribe(this, Disconnected);
    Tessaline::OnConnectingToServerResult.Subscribe(this, &Demo::ConnectResult);
    Tessaline::OnPacketReceived.Subscribe(this, &Demo::PacketReceived);
    Tessaline::Connect();
}

void Demo::OnDestroy() {
    // The other two subscriptions end with their owner.
    Tessaline::OnDisconnectedFromServer.Unsubscribe(this);
}

void Demo::Disconnected() {
    spdlog::info("Disconnected from server.");
}

void Demo::ConnectResult(bool successful) {
    if (!successful)
        return spdlog::info("Failed to connect the server.");
    spdlog::info("Connected to server successfully.");
    Sender::TCP_Send(helloID, std::string_view("Hello world from " + Platform::Device::Name()));

    // Adds up the rotations from this object to the root: 30 degrees under a parent turned by 45
    // gives 75.
    float degrees = 0;
    for (const Engine::Object* each = &object(); each; each = each->parent())
        degrees += each->rotation;
    // The order of the writes is the layout of the message; a reader must take the fields in the
    // same order.
    Packet packet;
    packet.Write(greetingID);
    packet.Write("Foo Bar");
    packet.Write(3.14f);
    packet.Write(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    packet.Write(false);
    Sender::TCP_Send(std::move(packet));
}

// Reading the ID moves on to the text behind it. Packets with another ID are ignored.
void Demo::PacketReceived(Packet& packet) {
    if (packet.ReadInt() == serverTimeID)
        spdlog::info("Server Time: {}", packet.ReadString());
}

} // namespace Velmor::Tessaline::Client
