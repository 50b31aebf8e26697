#pragma once

#include <glm/fwd.hpp>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Velmor::Tessaline::Client {

using Bytes = std::vector<uint8_t>;

/// What a peer sent cannot be read.
struct PacketError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The bytes of one message. Numbers are little-endian; a string is its length and then ASCII.
class Packet {
public:
    /// The type that opens every frame. Requests and answers are CUSTOM.
    enum class ID : int32_t {
        INITIALIZATION = 1,
        NULL_VALUE,
        CUSTOM,
        STRING,
        BOOLEAN,
        FLOAT,
        LONG,
        SHORT,
        VECTOR3,
        QUATERNION,
        BYTE,
        BYTES,
        INTEGER
    };

    Packet() = default;
    explicit Packet(ID id) { Write(static_cast<int32_t>(id)); }
    explicit Packet(Bytes data) : _buffer(std::move(data)) {}

    void Write(uint8_t value);
    void Write(bool value);
    void Write(int16_t value);
    void Write(int32_t value);
    void Write(int64_t value);
    void Write(float value);
    void Write(double value);
    /// Each character outside ASCII becomes "?".
    void Write(std::string_view value);
    void Write(const char* value) { Write(std::string_view(value)); }
    /// The bytes alone, without a count.
    void Write(std::span<const uint8_t> value);
    void Write(const glm::vec3& value);
    void Write(const glm::quat& value);
    void SetBytes(std::span<const uint8_t> data) { Write(data); }

    /// These three insert at the very front.
    void InsertInt(int32_t value);
    void SetID(ID id) { InsertInt(static_cast<int32_t>(id)); }
    void WriteLength() { InsertInt(Length()); }

    /// A read throws PacketError when too few bytes remain.
    uint8_t ReadByte(bool moveReadPos = true);
    bool ReadBool(bool moveReadPos = true);
    int16_t ReadShort(bool moveReadPos = true);
    int32_t ReadInt(bool moveReadPos = true);
    int64_t ReadLong(bool moveReadPos = true);
    float ReadFloat(bool moveReadPos = true);
    double ReadDouble(bool moveReadPos = true);
    Bytes ReadBytes(int32_t length, bool moveReadPos = true);
    std::string ReadString();
    glm::vec3 ReadVector3();
    glm::quat ReadQuaternion();

    const Bytes& ToArray() const { return _buffer; }
    int32_t Length() const { return static_cast<int32_t>(_buffer.size()); }
    int32_t UnreadLength() const { return Length() - _readPos; }

    /// Empties the packet; or, given false, steps back onto the int just read.
    void Reset(bool shouldReset = true);
    void Dispose() { *this = Packet(); }

private:
    std::span<const uint8_t> Take(int32_t length, std::string_view typeName, bool moveReadPos);
    template <class Number>
    Number ReadNumber(std::string_view typeName, bool moveReadPos);

    Bytes _buffer;
    int32_t _readPos = 0;
};

} // namespace Velmor::Tessaline::Client
