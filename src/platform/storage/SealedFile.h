#pragma once

#include "platform/storage/CredentialStore.h"

#include <filesystem>

namespace Platform {

/// Keeps each secret in an owner-only file, `stem`.key, sealed with AES-GCM under a key derived from `identity`.
/// A copy of the file is useless elsewhere; a program that runs as this user on this machine can open it.
class SealedFile final : public CredentialStore {
public:
    SealedFile(std::filesystem::path stem, std::string identity);

    static std::string MachineAndUser();

    std::optional<std::string> Get(const std::string& key) override;
    void Set(const std::string& key, const std::string& secret) override;
    void Delete(const std::string& key) override;

private:
    std::filesystem::path FileOf(const std::string& key) const;

    std::filesystem::path _stem;
    std::string _identity;
};

} // namespace Platform
