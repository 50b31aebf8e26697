#pragma once

#include "platform/storage/CredentialStore.h"

#include <filesystem>
#include <memory>

namespace Platform {

/// Keeps a secret in the preferred store when that works, otherwise in the fallback. A mark on the disk says which
/// secrets went to the preferred one, so that its absence at a later launch is an error and not "no secret".
class PreferredStore final : public CredentialStore {
public:
    PreferredStore(std::unique_ptr<CredentialStore> preferred, std::unique_ptr<CredentialStore> fallback,
                   std::filesystem::path marks);

    std::optional<std::string> Get(const std::string& key) override;
    void Set(const std::string& key, const std::string& secret) override;
    void Delete(const std::string& key) override;

private:
    std::filesystem::path MarkOf(const std::string& key) const;
    bool IsMarked(const std::string& key) const;
    void SetMarked(const std::string& key, bool marked);

    std::unique_ptr<CredentialStore> _preferred;
    std::unique_ptr<CredentialStore> _fallback;
    std::filesystem::path _marks;
};

} // namespace Platform
