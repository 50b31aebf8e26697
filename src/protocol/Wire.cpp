/*
 * Moves the basic field types in the direction the Wire was made for; the header's templates bring
 * enums and compressed records down to these overloads.
 */
#include "protocol/Wire.h"

namespace Velmor::Tarrowind {

void Wire::Move(bool& value) {
    if (_reading)
        value = _packet.ReadBool();
    else
        _packet.Write(value);
}

void Wire::Move(int32_t& value) {
    if (_reading)
        value = _packet.ReadInt();
    else
        _packet.Write(value);
}

void Wire::Move(int64_t& value) {
    if (_reading)
        value = _packet.ReadLong();
    else
        _packet.Write(value);
}

void Wire::Move(std::string& value) {
    if (_reading)
        value = _packet.ReadString();
    else
        _packet.Write(value);
}

void Wire::Move(Data::Bytes& counted) {
    // On reading, Move replaces this value with the count received, and ReadBytes refuses one that
    // is negative or exceeds what remains before it copies.
    auto count = static_cast<int32_t>(counted.size());
    Move(count);
    if (_reading)
        counted = _packet.ReadBytes(count);
    else
        _packet.Write(counted);
}

} // namespace Velmor::Tarrowind
