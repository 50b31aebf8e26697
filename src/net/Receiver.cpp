#include "net/Receiver.h"

#include "net/Client.h"
#include "net/Sender.h"
#include "net/Tessaline.h"
#include "net/Tools.h"

#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

namespace Velmor::Tessaline::Client::Receiver {

namespace {

void Initialization(Packet& packet) {
    const int32_t id = packet.ReadInt();
    const std::string token = packet.ReadString();
    const auto client = Client::instance();
    client->ConnectionResponse(id, Tools::GenerateToken(), token);
    if (!client || !client->isConnected())
        return;

    Packet reply(Packet::ID::INITIALIZATION);
    reply.Write(token);
    Sender::SendTCPData(std::move(reply));

    try {
        client->connection()->OpenUdp();
    } catch (const std::exception& failure) {
        spdlog::warn("Going on without UDP: {}", failure.what());
        return;
    }
    Packet registration;
    registration.Write(id);
    client->connection()->SendUdp(registration.ToArray());
}

void ReceiveTyped(Packet::ID type, Packet& packet) {
    using enum Packet::ID;
    const int id = packet.ReadInt();
    switch (type) {
    case NULL_VALUE: return Tessaline::OnEmptyReceived.Raise(id);
    case STRING: return Tessaline::OnStringReceived.Raise(id, packet.ReadString());
    case BOOLEAN: return Tessaline::OnBooleanReceived.Raise(id, packet.ReadBool());
    case FLOAT: return Tessaline::OnFloatReceived.Raise(id, packet.ReadFloat());
    case LONG: return Tessaline::OnLongReceived.Raise(id, packet.ReadLong());
    case SHORT: return Tessaline::OnShortReceived.Raise(id, packet.ReadShort());
    case VECTOR3: return Tessaline::OnVector3Received.Raise(id, packet.ReadVector3());
    case QUATERNION: return Tessaline::OnQuaternionReceived.Raise(id, packet.ReadQuaternion());
    case BYTE: return Tessaline::OnByteReceived.Raise(id, packet.ReadByte());
    case BYTES: return Tessaline::OnByteArrayReceived.Raise(id, packet.ReadBytes(packet.ReadInt()));
    case INTEGER: return Tessaline::OnIntegerReceived.Raise(id, packet.ReadInt());
    default: throw PacketError(fmt::format("There is no packet type {}.", static_cast<int32_t>(type)));
    }
}

} // namespace

void Deliver(Packet packet) {
    const auto type = static_cast<Packet::ID>(packet.ReadInt());
    if (type == Packet::ID::INITIALIZATION)
        Initialization(packet);
    else if (type == Packet::ID::CUSTOM)
        Tessaline::OnPacketReceived.Raise(packet);
    else
        ReceiveTyped(type, packet);
}

} // namespace Velmor::Tessaline::Client::Receiver
