#pragma once

#include "platform/services/RemoteConfig.h"

#include <filesystem>

namespace Platform {

class CallbackQueue;

/// Fetches from a JSON object in a file of the profile, which need not exist. A member that is no text stands for
/// its JSON text, so a whole document can be written there as it is.
class LocalRemoteConfig final : public RemoteConfig {
public:
    struct Script {
        bool answersFetch = true;
        bool activates = true;
    } script;

    LocalRemoteConfig(CallbackQueue& callbacks, std::filesystem::path file)
        : _callbacks(callbacks), _file(std::move(file)) {}

    void SetDefaults(const Defaults& defaults, std::function<void()> done) override;
    void Fetch(std::chrono::seconds cacheExpiry, std::function<void()> done) override;
    void Activate(std::function<void(bool)> done) override;

    std::string GetString(const std::string& key) const override;
    int64_t GetLong(const std::string& key) const override;
    double GetDouble(const std::string& key) const override;
    bool GetBool(const std::string& key) const override;

private:
    using Texts = std::map<std::string, std::string>;

    CallbackQueue& _callbacks;
    std::filesystem::path _file;
    Texts _defaults, _fetched, _active;
};

} // namespace Platform
