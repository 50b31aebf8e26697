/*
 * Divides secrets between two stores and records the choice for each key as a marker file. Set
 * tries the preferred store and turns to the fallback on a CredentialError; Get and Delete go by
 * the marker.
 */
#include "platform/storage/PreferredStore.h"

#include "platform/storage/Files.h"

#include <spdlog/spdlog.h>

namespace Platform {
namespace fs = std::filesystem;

PreferredStore::PreferredStore(std::unique_ptr<CredentialStore> preferred, std::unique_ptr<CredentialStore> fallback,
                               fs::path marks)
    : _preferred(std::move(preferred)), _fallback(std::move(fallback)), _marks(std::move(marks)) {}

std::optional<std::string> PreferredStore::Get(const std::string& key) {
    // A marked key is asked of the preferred store alone, whose failure reaches the caller instead
    // of turning into the fallback's answer.
    return (IsMarked(key) ? _preferred : _fallback)->Get(key);
}

void PreferredStore::Set(const std::string& key, const std::string& secret) {
    try {
        _preferred->Set(key, secret);
    } catch (const CredentialError& failure) {
        spdlog::info("{}. A sealed file is used instead.", failure.what());
        _fallback->Set(key, secret);
        SetMarked(key, false);
        return;
    }
    // Marked before the fallback's copy goes: should that deletion fail, Get already reads the new
    // secret.
    SetMarked(key, true);
    _fallback->Delete(key);
}

void PreferredStore::Delete(const std::string& key) {
    _fallback->Delete(key);
    if (!IsMarked(key))
        return;
    SetMarked(key, false);
    _preferred->Delete(key);
}

fs::path PreferredStore::MarkOf(const std::string& key) const {
    return _marks.string() + '.' + key;
}

bool PreferredStore::IsMarked(const std::string& key) const try {
    return fs::exists(MarkOf(key));
} catch (const std::system_error& failure) {
    throw CredentialError(failure.what());
}

void PreferredStore::SetMarked(const std::string& key, bool marked) try {
    // The mark's presence is all that counts, so its file is empty. Removing an absent one is no
    // error.
    if (marked)
        Files::Replace(MarkOf(key), "");
    else
        fs::remove(MarkOf(key));
} catch (const std::system_error& failure) {
    throw CredentialError(failure.what());
}

} // namespace Platform
