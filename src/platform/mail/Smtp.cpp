/*
 * Sends one HTML message per call through libcurl. Send checks both addresses before anything
 * else, builds the recipient and header lists, sets the options and then blocks in
 * curl_easy_perform. The lists, the body and the client are held by owners that free them when an
 * Error is thrown as well.
 */
#include "platform/mail/Smtp.h"

#include "platform/mail/MailAddress.h"

#include <curl/curl.h>
#include <fmt/chrono.h>
#include <openssl/evp.h>

#include <memory>

namespace Platform::Smtp {
namespace {

// Limits the whole transfer, connecting included.
constexpr long timeoutSeconds = 30;

// The function to free with is part of the type: std::integral_constant converts to it when
// called, so the deleter holds no state.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using TextList = Owned<curl_slist, curl_slist_free_all>;

// curl_slist_append copies the text, so the strings may be temporaries.
TextList ListOf(std::initializer_list<std::string> texts) {
    curl_slist* list = nullptr;
    for (const std::string& text : texts)
        list = curl_slist_append(list, text.c_str());
    return TextList(list);
}

// Takes the parsed text, not the input, so " a@b " becomes "<a@b>".
std::string Bracketed(const std::string& text) {
    const auto address = MailAddress::Parse(text);
    if (!address)
        throw Error("That is not an e-mail address");
    return '<' + address->text() + '>';
}

/// Header text as an encoded word, which carries any UTF-8 and cannot end the header.
std::string Encoded(const std::string& text) {
    // Base64 takes four characters for every three bytes begun, and EVP_EncodeBlock adds a
    // terminating null. Four bytes of text get 9 characters of room; 8 are text, and the resize
    // drops the null.
    std::string base64(text.size() / 3 * 4 + 5, '\0');
    base64.resize(EVP_EncodeBlock(reinterpret_cast<uint8_t*>(base64.data()),
                                  reinterpret_cast<const uint8_t*>(text.data()), static_cast<int>(text.size())));
    return text.empty() ? "" : "=?utf-8?B?" + base64 + "?=";
}

} // namespace

void Send(const Account& account, const Message& message) {
    const std::string from = Bracketed(account.address), to = Bracketed(message.to);
    // Port 465 gives smtps. Another, such as 587, gives smtp, and CURLUSESSL_ALL below makes the
    // transfer fail if it cannot be upgraded to TLS.
    const std::string url =
        fmt::format("{}://{}:{}", account.port == implicitTlsPort ? "smtps" : "smtp", account.host, account.port);
    const TextList recipients = ListOf({to});
    const TextList headers = ListOf({
        fmt::format("Date: {:%a, %d %b %Y %H:%M:%S} +0000", fmt::gmtime(std::time(nullptr))),
        fmt::format("From: {} {}", Encoded(message.senderName), from),
        "To: " + to,
        "Subject: " + Encoded(message.subject),
    });
    // curl keeps a pointer to this buffer, as it does to the two lists, so they are declared
    // before the client and outlive it.
    char reason[CURL_ERROR_SIZE] = "";

    const Owned<CURL, curl_easy_cleanup> client(curl_easy_init());
    if (!client)
        throw Error("The mail client cannot start");
    // curl_easy_setopt is variadic and converts nothing, so numbers must be passed as long.
    const auto set = [&](CURLoption option, auto value) {
        if (const CURLcode result = curl_easy_setopt(client.get(), option, value))
            throw Error(curl_easy_strerror(result));
    };

    const Owned<curl_mime, curl_mime_free> body(curl_mime_init(client.get()));
    curl_mimepart* page = curl_mime_addpart(body.get());
    curl_mime_data(page, message.html.data(), message.html.size());
    curl_mime_type(page, "text/html; charset=utf-8");
    curl_mime_encoder(page, "base64");

    set(CURLOPT_ERRORBUFFER, reason);
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROXY, "");
    set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    // An empty path leaves curl's default authorities in place.
    if (!account.authorities.empty())
        set(CURLOPT_CAINFO, account.authorities.c_str());
    set(CURLOPT_USERNAME, account.address.c_str());
    set(CURLOPT_PASSWORD, account.password.c_str());
    set(CURLOPT_MAIL_FROM, from.c_str());
    set(CURLOPT_MAIL_RCPT, recipients.get());
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_MIMEPOST, body.get());
    set(CURLOPT_TIMEOUT, timeoutSeconds);

    // The buffer stays empty when curl has no details, and then the general text for the code is
    // used.
    if (const CURLcode result = curl_easy_perform(client.get()))
        throw Error(*reason ? reason : curl_easy_strerror(result));
}

} // namespace Platform::Smtp
