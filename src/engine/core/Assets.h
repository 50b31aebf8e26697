#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine {

/// Something that the game ships is missing or malformed.
struct LoadError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The folder of everything the game loads. What is read from it is cached for the life of the process.
namespace Assets {

void SetFolder(std::filesystem::path folder);
const std::filesystem::path& Folder();
std::filesystem::path Path(const std::filesystem::path& relative);
/// A whole file, or nothing when it does not exist.
std::optional<std::string> Read(const std::filesystem::path& relative);

} // namespace Assets
} // namespace Engine
