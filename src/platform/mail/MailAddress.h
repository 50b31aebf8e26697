#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// A plain `name@host` that is safe to put in a header and in an SMTP command.
class MailAddress {
public:
    /// Blanks around the address are dropped. Quoted names, comments and control characters are refused.
    static std::optional<MailAddress> Parse(std::string_view text);

    const std::string& text() const { return _text; }

private:
    explicit MailAddress(std::string_view text) : _text(text) {}

    std::string _text;
};

} // namespace Platform
