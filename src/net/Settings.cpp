#include "net/Settings.h"

#include "engine/core/Assets.h"

#include <arpa/inet.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace Velmor::Tessaline::Client {

namespace {
std::optional<Settings> overridden;
}

std::optional<Settings> Settings::Parse(std::string_view address) {
    const size_t colon = address.rfind(':');
    if (colon == address.npos)
        return std::nullopt;
    const std::string_view host = address.substr(0, colon), digits = address.substr(colon + 1);
    const bool bracketed = host.starts_with('[') && host.ends_with(']');

    Settings settings{std::string(bracketed ? host.substr(1, host.size() - 2) : host)};
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), settings.port);
    in6_addr parsed;
    if (error != std::errc() || end != digits.end() || settings.port == 0 ||
        inet_pton(bracketed ? AF_INET6 : AF_INET, settings.ip.c_str(), &parsed) != 1)
        return std::nullopt;
    return settings;
}

Settings Settings::Load() {
    if (overridden)
        return *overridden;
    const auto text = Engine::Assets::Read("config/server.json");
    if (!text)
        throw Engine::LoadError("config/server.json is missing");
    const auto record = nlohmann::json::parse(*text);
    const Settings defaults;
    return {record.value("ip", defaults.ip), record.value("port", defaults.port)};
}

void Settings::Override(std::optional<Settings> settings) {
    overridden = std::move(settings);
}

} // namespace Velmor::Tessaline::Client
