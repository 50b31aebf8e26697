#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Velmor::Tessaline::Client {

/// Where the server is.
struct Settings {
    /// A numeric address.
    std::string ip = "127.0.0.1";
    uint16_t port = 5501;

    /// Reads "IP:PORT", with an IPv6 address in brackets.
    static std::optional<Settings> Parse(std::string_view address);

    /// The record of config/server.json among the assets, unless it was overridden. Throws when that cannot be read.
    static Settings Load();
    static void Override(std::optional<Settings> settings);
};

} // namespace Velmor::Tessaline::Client
