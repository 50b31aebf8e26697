/*
 * Draws a random code, fills it into an HTML page and sends that by SMTP to the address in the
 * input field. SendEmail starts the chain, SendEmailVerificationCode joins ComposeMail to Send,
 * and the result comes back as a bool for the log. The account must be filled in before the first
 * send.
 */
#include "samples/EmailTest.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/InputField.h"

#include <fmt/chrono.h>
#include <spdlog/spdlog.h>

#include <iostream>
#include <map>

namespace Velmor::Tarrowind::Samples {
namespace {

// Both bounds have six digits, so the code has six as well and to_string has no leading zeros to
// lose.
constexpr int lowestCode = 100000, codeLimit = 999999;

// Writes the five characters that HTML treats specially as numeric references, so '<' becomes
// "&#60;" and a typed value shows as text instead of acting as markup. Other bytes are copied
// unchanged, which keeps UTF-8 intact.
std::string Escaped(std::string_view text) {
    std::string html;
    for (const char c : text)
        html += std::string_view("&<>\"'").find(c) == text.npos ? std::string(1, c) : fmt::format("&#{};", int{c});
    return html;
}

/// In one pass, so that a value is never searched for placeholders itself.
std::string Filled(std::string_view page, const std::map<std::string_view, std::string>& values) {
    // Each turn either copies one character or replaces a whole placeholder. "Hi [user_name]!"
    // copies three characters, adds the escaped address, skips the 11 characters of the
    // placeholder and copies "!". Unknown names in brackets stay as they are. A key must not be
    // empty, or the page would never get shorter.
    std::string result;
    while (!page.empty()) {
        const auto match =
            std::ranges::find_if(values, [&](const auto& value) { return page.starts_with(value.first); });
        result += match == values.end() ? std::string(1, page.front()) : Escaped(match->second);
        page.remove_prefix(match == values.end() ? 1 : match->first.size());
    }
    return result;
}

} // namespace

REGISTER_COMPONENT(EmailTest);

void EmailTest::Describe(Engine::Fields& fields) {
    fields.Add(FIELDS(textInput));
    fields.Action("SendEmail", this, &EmailTest::SendEmail);
}

void EmailTest::SendEmail() {
    const std::string recipient = textInput->text();
    // Without an '@' nothing is sent or logged.
    if (recipient.find('@') == recipient.npos)
        return;
    const bool sent =
        SendEmailVerificationCode(std::to_string(Engine::Random::Range(lowestCode, codeLimit)), recipient);
    spdlog::info(sent ? "Email was sent successfully." : "Email sending failed.");
}

bool EmailTest::SendEmailVerificationCode(const std::string& code, const std::string& email) const {
    return Send(email, "Account Recovery Code", ComposeMail(code, email));
}

std::string EmailTest::ComposeMail(const std::string& code, const std::string& email) const {
    const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(Engine::Time::Date()));
    const std::map<std::string_view, std::string> values{
        {"[company_logo_url]", logo},
        {"[company_name]", senderName},
        {"[user_name]", email},
        {"[email_description]",
         "You can use this code to recover your account. Enter this code in the game to load your progress."},
        {"[verification_code]", code},
        {"[remained_time]", "300 seconds"},
        {"[copyright_footer]", fmt::format("© {:%Y} {}", now, senderName)},
    };
    return Filled(Engine::Assets::Read("samples/recovery-mail.html").value(), values);
}

// Only an SMTP error becomes false; other exceptions pass through to the caller.
bool EmailTest::Send(const std::string& to, const std::string& subject, const std::string& mail) const try {
    Platform::Smtp::Send(account, {senderName, to, subject, mail});
    return true;
} catch (const Platform::Smtp::Error& failure) {
    std::cout << failure.what() << std::endl;
    return false;
}

} // namespace Velmor::Tarrowind::Samples
