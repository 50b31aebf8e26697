/*
 * Trims and checks an address, and only then builds a MailAddress.
 */
#include "platform/mail/MailAddress.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr size_t maxLength = 254;

/// Whether `text` is words joined by single dots, made of letters, digits and `signs`.
bool IsDotted(std::string_view text, std::string_view signs) {
    const auto allowed = [signs](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               signs.find(c) != signs.npos;
    };
    return !text.empty() && !text.starts_with('.') && !text.ends_with('.') && text.find("..") == text.npos &&
           std::ranges::all_of(text, allowed);
}

} // namespace

std::optional<MailAddress> MailAddress::Parse(std::string_view text) {
    // For text that is all blanks the search gives npos, which std::min turns into the full
    // length. On the empty text left over, npos + 1 wraps to 0 below, and the result stays empty.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(' ')));
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    const size_t at = text.find('@');
    // The split is at the first @. A second one falls into the host part, where it is not an
    // allowed sign, so a@b@c is refused.
    if (at == text.npos || text.size() > maxLength || !IsDotted(text.substr(0, at), "!#$%&'*+-/=?^_`{|}~") ||
        !IsDotted(text.substr(at + 1), "-"))
        return std::nullopt;
    return MailAddress(text);
}

} // namespace Platform
