#pragma once

#include <filesystem>

namespace Platform {

/// The folders of one player's files. Both factories create them.
struct Profile {
    std::filesystem::path config; ///< What the player may edit.
    std::filesystem::path data;   ///< What identifies the player.
    std::filesystem::path state;  ///< Logs.

    static Profile In(const std::filesystem::path& folder);
    /// Follows the XDG base directories.
    static Profile OfUser();
};

} // namespace Platform
