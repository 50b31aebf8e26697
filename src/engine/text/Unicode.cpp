/*
 * Repairs, measures and cuts UTF-8 text by way of whole characters. Decode turns bytes into code
 * points and replaces what is invalid, the public functions work on those, and Encode writes them
 * back where text is returned. No cut can therefore fall inside a character.
 */
#include "engine/text/Unicode.h"

#include <glib.h>

#include <algorithm>
#include <vector>

namespace Engine::Unicode {
namespace {

constexpr gunichar replacement = 0xFFFD;

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const gunichar character = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
        // GLib returns -1 or -2 as an unsigned value for broken or unfinished sequences, and both
        // are too large to pass as code points. NUL is refused separately, as it is a valid code
        // point.
        const bool valid = character != 0 && g_unichar_validate(character);
        characters += valid ? character : replacement;
        // After a bad byte only that byte is skipped, so decoding picks up again at the next one
        // and the loop always advances.
        text.remove_prefix(valid ? g_unichar_to_utf8(character, nullptr) : 1);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        // The most that GLib may write for one character; it adds no NUL.
        char bytes[6];
        text.append(bytes, g_unichar_to_utf8(character, bytes));
    }
    return text;
}

// Characters above U+FFFF take a surrogate pair in UTF-16.
size_t Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

} // namespace

std::string Repair(std::string_view text) {
    // GLib's check fails on a NUL within the length, so such text is rebuilt too.
    if (text.empty() || g_utf8_validate_len(text.data(), text.size(), nullptr))
        return std::string(text);
    return Encode(Decode(text));
}

size_t Utf16Length(std::string_view text) {
    size_t length = 0;
    for (const char32_t character : Decode(text))
        length += Utf16Units(character);
    return length;
}

std::string Utf16Prefix(std::string_view text, size_t units) {
    std::u32string characters = Decode(text);
    size_t count = 0;
    // Stops at the first character that does not fit, even if a later one would. With 2 units, "a"
    // leaves 1, and a character above U+FFFF then ends the prefix.
    while (count < characters.size() && Utf16Units(characters[count]) <= units)
        units -= Utf16Units(characters[count++]);
    characters.resize(count);
    return Encode(characters);
}

std::string SingleLine(std::string_view text) {
    // The two Unicode separators must be listed because they are not control characters. A
    // carriage return is one and is dropped, so "\r\n" becomes a single space.
    constexpr std::u32string_view breaks = U"\n\t\u2028\u2029";
    std::u32string characters;
    for (const char32_t character : Decode(text)) {
        if (breaks.find(character) != breaks.npos)
            characters += ' ';
        else if (!g_unichar_iscntrl(character))
            characters += character;
    }
    return Encode(characters);
}

bool HasLetters(std::string_view text) {
    return std::ranges::any_of(Decode(text), [](char32_t character) { return g_unichar_isalpha(character) != 0; });
}

} // namespace Engine::Unicode
