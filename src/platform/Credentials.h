#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace Platform {

/// The store cannot be used now. Tell the player: taking this for "no password" would replace their account.
struct CredentialError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Secrets, kept apart from the settings. Each call may throw CredentialError.
namespace Credentials {

/// Nothing only when no secret is stored under `key`.
std::optional<std::string> Get(const std::string& key);
void Set(const std::string& key, const std::string& secret);
void Delete(const std::string& key);

} // namespace Credentials
} // namespace Platform
