#include "platform/Credentials.h"

#include "platform/Host.h"
#include "platform/storage/CredentialStore.h"

namespace Platform::Credentials {

std::optional<std::string> Get(const std::string& key) {
    return Host::Current().credentials().Get(key);
}

void Set(const std::string& key, const std::string& secret) {
    Host::Current().credentials().Set(key, secret);
}

void Delete(const std::string& key) {
    Host::Current().credentials().Delete(key);
}

} // namespace Platform::Credentials
