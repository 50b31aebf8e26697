/*
 * Decodes names and messages where they come as Base64, then passes them through `Tamed`.
 */
#include "game/screens/social/parts/PlayerTexts.h"

#include "data/Text.h"
#include "engine/text/Unicode.h"

namespace Velmor::Tarrowind {

namespace {

constexpr size_t longestName = 40;
constexpr size_t longestMessage = 500;

std::string Tamed(std::string_view text, size_t limit) {
    using namespace Engine::Unicode;
    const std::string line = SingleLine(Repair(text));
    // The limit counts UTF-16 units and the ellipsis comes on top of it: a name of 45 units is cut
    // to 40 and then gets the mark.
    return Utf16Length(line) > limit ? Utf16Prefix(line, limit) + "…" : line;
}

} // namespace

std::string PlainName(std::string_view name) {
    return Tamed(name, longestName);
}

std::string DecodedName(std::string_view name) {
    return PlainName(Data::DecodeString(name));
}

std::string DecodedMessage(std::string_view message) {
    return Tamed(Data::DecodeString(message), longestMessage);
}

} // namespace Velmor::Tarrowind
