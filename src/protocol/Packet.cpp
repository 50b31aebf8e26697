/*
 * Appends values to a byte buffer and reads them back from a separate position. Numbers wider than
 * a byte pass through BytesOf into the span overload of Write, and reads pass through Take, which
 * checks the remaining length and advances the position. The bytes carry no type marks, so reads
 * must mirror the writes.
 */
#include "protocol/Packet.h"

#include "data/Text.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace Velmor::Tessaline::Client {

namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to the wire as they lie in memory.");

template <class Number>
auto BytesOf(Number value) {
    return std::bit_cast<std::array<uint8_t, sizeof value>>(value);
}

} // namespace

void Packet::Write(uint8_t value) {
    _buffer.push_back(value);
}

void Packet::Write(bool value) {
    _buffer.push_back(value ? 1 : 0);
}

void Packet::Write(int16_t value) {
    Write(BytesOf(value));
}

void Packet::Write(int32_t value) {
    Write(BytesOf(value));
}

void Packet::Write(int64_t value) {
    Write(BytesOf(value));
}

void Packet::Write(float value) {
    Write(BytesOf(value));
}

void Packet::Write(double value) {
    Write(BytesOf(value));
}

void Packet::Write(std::string_view value) {
    // Converted first because the count must be that of the bytes sent, which can differ from
    // value.size().
    const std::string ascii = Tarrowind::Data::ToAscii(value);
    Write(static_cast<int32_t>(ascii.size()));
    _buffer.insert(_buffer.end(), ascii.begin(), ascii.end());
}

void Packet::Write(std::span<const uint8_t> value) {
    // The span must not view this packet's own buffer, since the insert may move it.
    _buffer.insert(_buffer.end(), value.begin(), value.end());
}

void Packet::Write(const glm::vec3& value) {
    for (const float component : {value.x, value.y, value.z})
        Write(component);
}

void Packet::Write(const glm::quat& value) {
    for (const float component : {value.x, value.y, value.z, value.w})
        Write(component);
}

// The last insert ends up first: SetID and then WriteLength give length, ID, body, and that length
// does not count itself. The read position is not adjusted.
void Packet::InsertInt(int32_t value) {
    const auto bytes = BytesOf(value);
    _buffer.insert(_buffer.begin(), bytes.begin(), bytes.end());
}

// Returns a view that a later write may invalidate, so callers copy from it at once. A failed read
// leaves the position unchanged.
std::span<const uint8_t> Packet::Take(int32_t length, std::string_view typeName, bool moveReadPos) {
    // Comparing with what is left avoids a sum of position and length that could overflow. With 10
    // bytes and a position of 4, a length of 6 passes and 7 throws.
    if (length < 0 || length > UnreadLength())
        throw PacketError(fmt::format("Could not read value of type '{}'!", typeName));
    const auto bytes = std::span(_buffer).subspan(_readPos, length);
    if (moveReadPos)
        _readPos += length;
    return bytes;
}

template <class Number>
Number Packet::ReadNumber(std::string_view typeName, bool moveReadPos) {
    Number value;
    // Copied because the bytes may not be aligned for Number.
    std::memcpy(&value, Take(sizeof value, typeName, moveReadPos).data(), sizeof value);
    return value;
}

bool Packet::ReadBool(bool moveReadPos) {
    return ReadNumber<uint8_t>("bool", moveReadPos) != 0;
}

uint8_t Packet::ReadByte(bool moveReadPos) {
    return ReadNumber<uint8_t>("byte", moveReadPos);
}

int16_t Packet::ReadShort(bool moveReadPos) {
    return ReadNumber<int16_t>("short", moveReadPos);
}

int32_t Packet::ReadInt(bool moveReadPos) {
    return ReadNumber<int32_t>("int", moveReadPos);
}

int64_t Packet::ReadLong(bool moveReadPos) {
    return ReadNumber<int64_t>("long", moveReadPos);
}

float Packet::ReadFloat(bool moveReadPos) {
    return ReadNumber<float>("float", moveReadPos);
}

double Packet::ReadDouble(bool moveReadPos) {
    return ReadNumber<double>("double", moveReadPos);
}

Bytes Packet::ReadBytes(int32_t length, bool moveReadPos) {
    const auto bytes = Take(length, "byte[]", moveReadPos);
    return {bytes.begin(), bytes.end()};
}

std::string Packet::ReadString() {
    const auto bytes = Take(ReadNumber<int32_t>("string", true), "string", true);
    std::string text(bytes.size(), '?');
    // Bytes are mapped one by one, so a two-byte UTF-8 character reads as two question marks.
    std::ranges::transform(bytes, text.begin(), [](uint8_t byte) { return byte < 0x80 ? char(byte) : '?'; });
    return text;
}

glm::vec3 Packet::ReadVector3() {
    // Braces guarantee evaluation from left to right, which keeps x, y, z in wire order;
    // parentheses would not.
    return {ReadFloat(), ReadFloat(), ReadFloat()};
}

glm::quat Packet::ReadQuaternion() {
    // The wire holds x, y, z, w but the constructor takes w first, so the vector part has to be
    // read beforehand.
    const glm::vec3 axis = ReadVector3();
    return {ReadFloat(), axis};
}

void Packet::Reset(bool shouldReset) {
    if (shouldReset)
        _buffer.clear();
    // Goes back four bytes whatever was read last, so it suits a ReadInt just made: 24 becomes 20,
    // and a position below 4 becomes 0.
    _readPos = shouldReset ? 0 : std::max<int32_t>(_readPos - int32_t{sizeof(int32_t)}, 0);
}

} // namespace Velmor::Tessaline::Client
