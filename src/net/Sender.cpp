#include "net/Sender.h"

#include "net/Client.h"
#include "net/Tessaline.h"

namespace Velmor::Tessaline::Client::Sender {

namespace {

template <class... Value>
Packet Compose(Packet::ID type, const Value&... values) {
    Packet packet(type);
    (packet.Write(values), ...);
    return packet;
}

bool CanSend(const Packet& packet) {
    return packet.Length() > 0 && Tessaline::isConnected();
}

} // namespace

void SendTCPData(Packet packet) {
    if (!CanSend(packet))
        return;
    packet.WriteLength();
    Client::existing()->connection()->SendTcp(packet.ToArray());
}

void SendUDPData(Packet packet) {
    if (!CanSend(packet))
        return;
    packet.WriteLength();
    packet.InsertInt(Client::existing()->id());
    Client::existing()->connection()->SendUdp(packet.ToArray());
}

void TCP_Send(Packet packet) {
    packet.SetID(Packet::ID::CUSTOM);
    SendTCPData(std::move(packet));
}

void UDP_Send(Packet packet) {
    packet.SetID(Packet::ID::CUSTOM);
    SendUDPData(std::move(packet));
}

Packet Typed(int32_t packetID) {
    return Compose(Packet::ID::NULL_VALUE, packetID);
}

Packet Typed(int32_t packetID, const char* data) {
    return data ? Typed(packetID, std::string_view(data)) : Packet();
}

Packet Typed(int32_t packetID, std::span<const uint8_t> data) {
    return Compose(Packet::ID::BYTES, packetID, static_cast<int32_t>(data.size()), data);
}

Packet Typed(int32_t packetID, std::string_view data) {
    return Compose(Packet::ID::STRING, packetID, data);
}

Packet Typed(int32_t packetID, bool data) {
    return Compose(Packet::ID::BOOLEAN, packetID, data);
}

Packet Typed(int32_t packetID, float data) {
    return Compose(Packet::ID::FLOAT, packetID, data);
}

Packet Typed(int32_t packetID, int64_t data) {
    return Compose(Packet::ID::LONG, packetID, data);
}

Packet Typed(int32_t packetID, int16_t data) {
    return Compose(Packet::ID::SHORT, packetID, data);
}

Packet Typed(int32_t packetID, const glm::vec3& data) {
    return Compose(Packet::ID::VECTOR3, packetID, data);
}

Packet Typed(int32_t packetID, const glm::quat& data) {
    return Compose(Packet::ID::QUATERNION, packetID, data);
}

Packet Typed(int32_t packetID, uint8_t data) {
    return Compose(Packet::ID::BYTE, packetID, data);
}

Packet Typed(int32_t packetID, int32_t data) {
    return Compose(Packet::ID::INTEGER, packetID, data);
}

} // namespace Velmor::Tessaline::Client::Sender
