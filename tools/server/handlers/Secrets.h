#pragma once

#include <string>
#include <string_view>

namespace Velmor::Tarrowind::Server {

struct Account;

/// 128 random bits in hexadecimal.
std::string NewSecret();
/// SHA-256 in hexadecimal. Passwords are random, not chosen, so they need neither salt nor a slow hash.
std::string HashOf(std::string_view secret);

/// Makes the password of that device, in place of any that it had.
std::string IssuePassword(Account& account, const std::string& device);
bool IsPasswordOf(const Account& account, std::string_view password);

} // namespace Velmor::Tarrowind::Server
