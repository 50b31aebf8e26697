#pragma once

#include "protocol/Packet.h"

/// Without a connection, whatever is sent is dropped.
namespace Velmor::Tessaline::Client::Sender {

/// Sends a packet that opens with its type.
void SendTCPData(Packet packet);
void SendUDPData(Packet packet);

/// Sends a game request: its id and its fields.
void TCP_Send(Packet packet);
void UDP_Send(Packet packet);

Packet Typed(int32_t packetID);
Packet Typed(int32_t packetID, std::string_view data);
/// Null makes no message.
Packet Typed(int32_t packetID, const char* data);
Packet Typed(int32_t packetID, bool data);
Packet Typed(int32_t packetID, float data);
Packet Typed(int32_t packetID, int64_t data);
Packet Typed(int32_t packetID, int16_t data);
Packet Typed(int32_t packetID, const glm::vec3& data);
Packet Typed(int32_t packetID, const glm::quat& data);
Packet Typed(int32_t packetID, uint8_t data);
Packet Typed(int32_t packetID, std::span<const uint8_t> data);
Packet Typed(int32_t packetID, int32_t data);

/// Sends a typed message: an id, with one value or none.
template <class... Value>
void TCP_Send(int32_t packetID, const Value&... data) {
    SendTCPData(Typed(packetID, data...));
}

template <class... Value>
void UDP_Send(int32_t packetID, const Value&... data) {
    SendUDPData(Typed(packetID, data...));
}

} // namespace Velmor::Tessaline::Client::Sender
