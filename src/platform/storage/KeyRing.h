/*
 * Declares a credential store over the desktop's key ring; it keeps no state of its own between
 * calls.
 */
#pragma once

#include "platform/storage/CredentialStore.h"

namespace Platform {

/// The desktop's secret service.
class KeyRing final : public CredentialStore {
public:
    std::optional<std::string> Get(const std::string& key) override;
    void Set(const std::string& key, const std::string& secret) override;
    void Delete(const std::string& key) override;
};

} // namespace Platform
