#pragma once

#include "data/Forward.h"

#include <cstdint>
#include <iosfwd>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// How records travel: as XML, compressed with GZip. Nothing here keeps state, so any thread may call it.
// The templates exist for the types listed at the end of XmlCodec.cpp.
namespace Velmor::Tarrowind::Data {

using Bytes = std::vector<uint8_t>;

struct CodecError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The most that a peer's GZip stream may inflate to.
inline constexpr size_t maxInflatedSize = 64 << 20;

/// Throws for an enum value without a name.
template <class Record>
std::string Serialize(const Record& target);

/// Throws for malformed XML, another root element, or a value that its field cannot hold.
template <class Record>
Record Desrialize(std::string target);

/// A copy that shares nothing with the original.
template <class Record>
Record CloneClass(const Record& target) {
    return Desrialize<Record>(Serialize(target));
}

Bytes Compress(std::string_view target);
/// Throws for anything but a whole, sound GZip stream. What is not UTF-8 in it becomes U+FFFD.
std::string Decompress(std::span<const uint8_t> bytes);

void CopyTo(std::istream& source, std::ostream& target);

} // namespace Velmor::Tarrowind::Data
