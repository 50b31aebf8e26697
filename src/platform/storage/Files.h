#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Files {

/// Nothing when the file does not exist. Throws std::system_error when it exists and cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Empty when the file cannot be read.
std::string FirstLine(const std::filesystem::path& file);

/// Writes, syncs and renames, so that a kill or a power cut leaves the old contents or the new. Only the owner may
/// read the result. Throws std::system_error.
void Replace(const std::filesystem::path& file, std::string_view contents);

} // namespace Platform::Files
