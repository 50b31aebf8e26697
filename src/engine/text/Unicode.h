#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Helpers for UTF-8 text. All of them accept invalid input.
namespace Engine::Unicode {

/// The text with U+FFFD in place of each invalid byte and each NUL.
std::string Repair(std::string_view text);

/// The length in UTF-16 units, which is how names and messages are limited.
size_t Utf16Length(std::string_view text);

/// The longest start of the text that has at most `units` UTF-16 units and splits no character.
std::string Utf16Prefix(std::string_view text, size_t units);

/// The text with a space for each line break or tab, and without other control characters.
std::string SingleLine(std::string_view text);

bool HasLetters(std::string_view text);

} // namespace Engine::Unicode
