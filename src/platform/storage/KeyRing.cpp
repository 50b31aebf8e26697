/*
 * Keeps each secret as an item of the desktop's key ring, through libsecret's blocking calls. Each
 * call hands its GError to ThrowIfSet, so that callers meet a CredentialError instead. When a
 * lookup comes back empty, Get searches once more to tell an absent secret from a locked ring.
 */
#include "platform/storage/KeyRing.h"

#include "platform/Application.h"

#include <fmt/format.h>
#include <libsecret/secret.h>

namespace Platform {
namespace {

constexpr char attribute[] = "key";
// Items are matched by the schema's name and by the attribute, so changing either loses sight of
// the secrets already stored.
const SecretSchema schema{Application::identifier, SECRET_SCHEMA_NONE, {{attribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

void ThrowIfSet(GError* error) {
    if (!error)
        return;
    // The text is copied before the error that owns it is freed.
    const std::string message = fmt::format("The key ring cannot be used: {}", error->message);
    g_error_free(error);
    throw CredentialError(message);
}

/// When the player declines to unlock the ring, libsecret answers as if the secret were absent. A search still
/// finds it.
void ThrowIfLockedAway(const std::string& key) {
    GError* error = nullptr;
    GList* items =
        secret_password_search_sync(&schema, SECRET_SEARCH_ALL, nullptr, &error, attribute, key.c_str(), nullptr);
    ThrowIfSet(error);
    if (!items)
        return;
    // Finding an item is enough; the list and its references are released before the throw.
    g_list_free_full(items, g_object_unref);
    throw CredentialError("The key ring is locked");
}

} // namespace

std::optional<std::string> KeyRing::Get(const std::string& key) {
    GError* error = nullptr;
    // libsecret hands over ownership of the string, which has to go back through its own free
    // function.
    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(&schema, nullptr, &error, attribute, key.c_str(), nullptr), secret_password_free);
    ThrowIfSet(error);
    if (secret)
        return secret.get();
    ThrowIfLockedAway(key);
    return std::nullopt;
}

void KeyRing::Set(const std::string& key, const std::string& secret) {
    const std::string label = fmt::format("{} {}", Application::productName, key);
    GError* error = nullptr;
    const bool stored = secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                                   nullptr, &error, attribute, key.c_str(), nullptr);
    ThrowIfSet(error);
    if (!stored)
        throw CredentialError("The key ring did not take the secret");
}

void KeyRing::Delete(const std::string& key) {
    GError* error = nullptr;
    // The result is not looked at, so deleting an absent key passes quietly.
    secret_password_clear_sync(&schema, nullptr, &error, attribute, key.c_str(), nullptr);
    ThrowIfSet(error);
}

} // namespace Platform
