#pragma once

#include "platform/Credentials.h"

namespace Platform {

/// A place for secrets. Each call throws CredentialError when the place cannot be used.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    virtual std::optional<std::string> Get(const std::string& key) = 0;
    virtual void Set(const std::string& key, const std::string& secret) = 0;
    virtual void Delete(const std::string& key) = 0;
};

} // namespace Platform
