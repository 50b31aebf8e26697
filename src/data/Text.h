#pragma once

#include <string>
#include <string_view>

namespace Velmor::Tarrowind::Data {

/// Base64. Packets carry ASCII only, so whatever a player types travels like this.
std::string EncodeString(std::string_view input);
/// Anything that is valid Base64 is decoded, even if it was never encoded; other text comes back unchanged.
std::string DecodeString(std::string_view input);

/// Whether this is a bare mail address, blanks around it aside.
bool IsEmailValid(std::string_view email);
/// The filter of names and chat messages. It accepts every text.
bool IsMessageGoodToSend(std::string_view message);

/// `length` random decimal digits.
std::string RandomCode(int length);
/// 32 lower-case hexadecimal digits.
std::string EncrypteToMD5(std::string_view data);

/// Without the white space at either end, that of other scripts included.
std::string Trim(std::string_view text);
/// The length that the limits on names and messages count: UTF-16 units.
int TextLength(std::string_view text);
/// Replaces whatever is not UTF-8 by U+FFFD.
std::string ToValidUtf8(std::string text);
/// Replaces each character outside ASCII by one "?".
std::string ToAscii(std::string_view text);

} // namespace Velmor::Tarrowind::Data
