/*
 * Converts, checks and measures text held as UTF-8. Work on whole characters goes through one
 * decoder: ForEachCharacter calls TakeCharacter until the text is used up, so trimming, counting,
 * repairing and reducing to ASCII agree on where a character ends. Decoded Base64 passes through
 * that same repair, and the address check starts with that trimming.
 */
#include "data/Text.h"

#include <fmt/ranges.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <random>

namespace Velmor::Tarrowind::Data {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr std::string_view replacementBytes = "\xEF\xBF\xBD";

bool IsAscii(char32_t code) {
    return code < 0x80;
}

bool IsAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsWhiteSpace(char32_t code) {
    constexpr std::u32string_view others = U" \x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    return (code >= '\t' && code <= '\r') || (code >= 0x2000 && code <= 0x200A) || others.find(code) != others.npos;
}

/// Takes one character off the front. As much of a broken sequence as could have been valid counts as one U+FFFD.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    if (IsAscii(lead))
        return lead;
    // Bytes below 0xC0 only continue a character, 0xC0 and 0xC1 would start overlong forms, and
    // leads above 0xF4 lie beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4)
        return replacementCharacter;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // These bounds on the second byte rule out overlong forms, surrogates and values beyond Unicode.
    uint8_t lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    uint8_t highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    // Keeps the payload bits of the lead: five, four or three for one, two or three following
    // bytes. E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i, lowest = 0x80, highest = 0xBF) {
        const uint8_t next = text.empty() ? 0 : text.front();
        // The offending byte stays in the text and starts the next character, so E2 82 41 gives
        // one U+FFFD and then "A". A text that ends too early yields 0 and fails likewise.
        if (next < lowest || next > highest)
            return replacementCharacter;
        code = code << 6 | (next & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

/// Calls `visit(code, bytes)` for each character.
void ForEachCharacter(std::string_view text, auto visit) {
    while (!text.empty()) {
        const char* start = text.data();
        const char32_t code = TakeCharacter(text);
        visit(code, std::string_view(start, text.data()));
    }
}

/// Every payload passes through this, so it looks at many bytes at once.
bool IsAllAscii(std::string_view text) {
    constexpr size_t block = 64;
    uint8_t bits = 0;
    // OR keeps the top bit of any byte that has it, so one test at the end covers the whole text.
    for (; text.size() >= block; text.remove_prefix(block))
        for (size_t i = 0; i < block; ++i)
            bits |= text.data()[i];
    for (const char c : text)
        bits |= c;
    return IsAscii(bits);
}

/// Words joined by single dots, as either side of a mail address is written.
bool IsDotAtom(std::string_view text) {
    const auto allowed = [](char c) {
        return IsAlphanumeric(c) || !IsAscii(static_cast<uint8_t>(c)) ||
               std::string_view(".!#$%&'*+-/=?^_`{|}~").find(c) != std::string_view::npos;
    };
    return !text.empty() && text.front() != '.' && text.back() != '.' && text.find("..") == text.npos &&
           std::ranges::all_of(text, allowed);
}

bool IsEnclosed(std::string_view text, std::string_view marks) {
    const auto allowed = [&](char c) { return c >= ' ' && c <= '~' && c != '\\' && marks.find(c) == marks.npos; };
    // The first of the marks opens and the last closes; for a quote they are the same character.
    // At least one character must stand between them.
    return text.size() > 2 && text.front() == marks.front() && text.back() == marks.back() &&
           std::ranges::all_of(text.substr(1, text.size() - 2), allowed);
}

} // namespace

std::string EncodeString(std::string_view input) {
    std::string encoded((input.size() + 2) / 3 * 4, '\0');
    // The call also writes a zero after the digits, which lands on the string's own terminator.
    EVP_EncodeBlock(reinterpret_cast<uint8_t*>(encoded.data()), reinterpret_cast<const uint8_t*>(input.data()),
                    static_cast<int>(input.size()));
    return encoded;
}

std::string DecodeString(std::string_view input) {
    const std::string_view digits = input.substr(0, input.find_last_not_of('=') + 1);
    const size_t padding = input.size() - digits.size();
    const auto isDigit = [](char c) { return IsAlphanumeric(c) || c == '+' || c == '/'; };
    // An equals sign before the end fails the digit test. "Player" has six characters, no multiple
    // of four, and comes back as it is.
    if (input.empty() || input.size() % 4 != 0 || padding > 2 || !std::ranges::all_of(digits, isDigit))
        return std::string(input);

    std::string decoded(input.size() / 4 * 3, '\0');
    EVP_DecodeBlock(reinterpret_cast<uint8_t*>(decoded.data()), reinterpret_cast<const uint8_t*>(input.data()),
                    static_cast<int>(input.size()));
    // Padding is decoded as zero bytes: "QQ==" yields three bytes, of which two are cut and "A"
    // remains.
    decoded.resize(decoded.size() - padding);
    return ToValidUtf8(std::move(decoded));
}

bool IsEmailValid(std::string_view email) {
    const std::string address = Trim(email);
    // The last @ divides the address, since a quoted user part may hold one itself.
    const size_t at = address.rfind('@');
    if (at == address.npos)
        return false;
    const std::string user = address.substr(0, at), host = address.substr(at + 1);
    return (IsDotAtom(user) || IsEnclosed(user, "\"")) && (IsDotAtom(host) || IsEnclosed(host, "[]"));
}

bool IsMessageGoodToSend(std::string_view) {
    return true;
}

std::string RandomCode(int length) {
    std::random_device random;
    std::uniform_int_distribution<int> digit('0', '9');
    std::string code(std::max(length, 0), '0');
    std::ranges::generate(code, [&] { return static_cast<char>(digit(random)); });
    return code;
}

std::string EncrypteToMD5(std::string_view data) {
    std::array<uint8_t, 16> digest{};
    if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available.");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Trim(std::string_view text) {
    const char *first = nullptr, *last = nullptr;
    ForEachCharacter(text, [&](char32_t code, std::string_view bytes) {
        if (IsWhiteSpace(code))
            return;
        // The start is set once, while the end moves on with each later visible character, so
        // blanks in between survive. A text of blanks alone leaves the start null.
        first = first ? first : bytes.data();
        last = bytes.data() + bytes.size();
    });
    return first ? std::string(first, last) : std::string();
}

int TextLength(std::string_view text) {
    int units = 0;
    // Characters above U+FFFF take a surrogate pair in UTF-16, so U+1F600 counts 2.
    ForEachCharacter(text, [&](char32_t code, std::string_view) { units += code > 0xFFFF ? 2 : 1; });
    return units;
}

std::string ToValidUtf8(std::string text) {
    if (IsAllAscii(text))
        return text;
    std::string valid;
    valid.reserve(text.size());
    ForEachCharacter(text, [&](char32_t code, std::string_view bytes) {
        valid += code == replacementCharacter ? replacementBytes : bytes;
    });
    return valid;
}

std::string ToAscii(std::string_view text) {
    std::string ascii;
    ForEachCharacter(text, [&](char32_t code, std::string_view bytes) { ascii += IsAscii(code) ? bytes[0] : '?'; });
    return ascii;
}

} // namespace Velmor::Tarrowind::Data
