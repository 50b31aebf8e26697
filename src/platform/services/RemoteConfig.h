#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Platform {

class RemoteConfig {
public:
    using Defaults = std::map<std::string, std::variant<std::string, int64_t, double, bool>>;

    virtual ~RemoteConfig() = default;

    virtual void SetDefaults(const Defaults& defaults, std::function<void()> done) = 0;
    /// `done` runs whether or not anything could be fetched.
    virtual void Fetch(std::chrono::seconds cacheExpiry, std::function<void()> done) = 0;
    virtual void Activate(std::function<void(bool succeeded)> done) = 0;

    /// The activated value, else the default, else empty, zero or false.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual int64_t GetLong(const std::string& key) const = 0;
    virtual double GetDouble(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key) const = 0;
};

} // namespace Platform
