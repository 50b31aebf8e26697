#pragma once

#include "data/Codec.h"
#include "data/Enums.h"
#include "protocol/Packet.h"
#include "protocol/RequestsID.h"

namespace Velmor::Tarrowind {

using Velmor::Tessaline::Client::Packet;
using Velmor::Tessaline::Client::PacketError;

/// A record that is already compressed, so that a worker thread can prepare it.
template <class Record>
struct Payload {
    Payload() = default;
    Payload(Data::Bytes compressed) : bytes(std::move(compressed)) {}
    Payload(const Record& record) : bytes(Data::Compress(Data::Serialize(record))) {}

    Record Decode() const { return Data::Desrialize<Record>(Data::Decompress(bytes)); }

    Data::Bytes bytes;
};

/// Moves the fields of a message into a packet or out of it, so that one `Fields(Wire&)` serves both directions.
/// An enum travels as its number, which the receiver must check; a record or a list as a length and compressed XML.
class Wire {
public:
    enum class Direction { Write, Read };

    Wire(Packet& packet, Direction direction) : _packet(packet), _reading(direction == Direction::Read) {}

    template <class... Field>
    void operator()(Field&... fields) {
        (Move(fields), ...);
    }

    /// An enum as the name of its member.
    template <class Enum>
    void Name(Enum& value) {
        std::string name = _reading ? "" : Data::NameOf(value);
        Move(name);
        const auto member = Data::FromName<Enum>(name);
        if (!member)
            throw PacketError("A message names something unknown.");
        value = *member;
    }

    /// A flag, and then the record if there is one. Answers the flag.
    template <class Record>
    bool Optional(std::shared_ptr<Record>& record) {
        bool present = record != nullptr;
        Move(present);
        if (present)
            Move(record);
        return present;
    }

    /// A record as uncompressed XML in a string.
    template <class Record>
    void PlainXml(Record& record) {
        if (_reading)
            record = Data::Desrialize<Record>(_packet.ReadString());
        else
            _packet.Write(Data::Serialize(record));
    }

private:
    void Move(bool& value);
    void Move(int32_t& value);
    void Move(int64_t& value);
    void Move(std::string& value);
    void Move(Data::Bytes& counted);

    template <class Record>
    void Move(Payload<Record>& payload) {
        Move(payload.bytes);
    }

    template <class Record>
    void Move(std::shared_ptr<Record>& record) {
        if (_reading)
            record = std::make_shared<Record>();
        if (!record)
            throw std::invalid_argument("A message lacks its record.");
        Move(*record);
    }

    template <class Value>
    void Move(Value& value) {
        if constexpr (std::is_enum_v<Value>) {
            auto number = static_cast<int32_t>(value);
            Move(number);
            value = static_cast<Value>(number);
        } else {
            auto payload = _reading ? Payload<Value>() : Payload<Value>(value);
            Move(payload);
            if (_reading)
                value = payload.Decode();
        }
    }

    Packet& _packet;
    bool _reading;
};

/// The id of a request or an answer, and then its fields.
template <class Message>
Packet Encode(Message message) {
    Packet packet;
    packet.Write(static_cast<int32_t>(Message::id));
    Wire wire(packet, Wire::Direction::Write);
    message.Fields(wire);
    return packet;
}

/// The whole frame of a request or an answer, as the socket carries it.
template <class Message>
Data::Bytes EncodeFrame(Message message) {
    Packet packet = Encode(std::move(message));
    packet.SetID(Packet::ID::CUSTOM);
    packet.WriteLength();
    return packet.ToArray();
}

/// Reads the fields from a packet that stands just after the id. Throws when they are cut short or malformed.
template <class Message>
Message Decode(Packet& packet) {
    Message message;
    Wire wire(packet, Wire::Direction::Read);
    message.Fields(wire);
    return message;
}

} // namespace Velmor::Tarrowind
