/*
 * Makes random passwords and checks them against an account, which holds only their hashes, one
 * for each device. The plain password exists just in what IssuePassword returns, so the caller has
 * to pass it on then.
 */
#include "server/handlers/Secrets.h"

#include "server/model/Account.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

namespace Velmor::Tarrowind::Server {

std::string NewSecret() {
    std::array<unsigned char, 16> bytes;
    // Any result but 1 means that the bytes were not filled, and they must not become a secret.
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("The system has no random numbers to give.");
    // Each byte gives two digits, with a leading zero where needed: 10 becomes 0a, so the text has
    // 32 characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string HashOf(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string IssuePassword(Account& account, const std::string& device) {
    std::string password = NewSecret();
    // Passwords of the account's other devices stay valid.
    account.passwordHashes[device] = HashOf(password);
    return password;
}

bool IsPasswordOf(const Account& account, std::string_view password) {
    // The password of any of the devices will do.
    return std::ranges::any_of(account.passwordHashes | std::views::values,
                               [&](const std::string& hash) { return hash == HashOf(password); });
}

} // namespace Velmor::Tarrowind::Server
