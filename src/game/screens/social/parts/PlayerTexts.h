#pragma once

#include <string>
#include <string_view>

namespace Velmor::Tarrowind {

// What other players typed, made fit to show: valid UTF-8, on one line, and of a length that costs little to shape.

std::string PlainName(std::string_view name);
/// These two take Base64.
std::string DecodedName(std::string_view name);
std::string DecodedMessage(std::string_view message);

} // namespace Velmor::Tarrowind
