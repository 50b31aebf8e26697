#pragma once

#include "data/Text.h"

#include <algorithm>
#include <optional>

namespace Velmor::Tarrowind::Server {

/// What a player typed, from its Base64. None when its length is out of range or it holds control characters.
inline std::optional<std::string> ReadPlayerText(std::string_view encoded, int shortest, int longest) {
    std::string text = Data::Trim(Data::ToValidUtf8(Data::DecodeString(encoded)));
    const int length = Data::TextLength(text);
    if (length < shortest || length > longest || std::ranges::any_of(text, [](unsigned char it) { return it < ' '; }))
        return std::nullopt;
    return text;
}

} // namespace Velmor::Tarrowind::Server
