#pragma once

#include <glm/vec3.hpp>

#include <optional>
#include <string_view>

/// Three numbers under one key of the settings, written "12,4,7".
namespace Velmor::Tarrowind::SettingsExtension {

/// None unless the text is three numbers that each fit an `int`.
std::optional<glm::vec3> ParseVector3(std::string_view text);

void SetVector3(std::string_view key, glm::vec3 value);
/// A missing or malformed value is replaced by the default.
glm::vec3 GetVector3(std::string_view key, glm::vec3 defaultValue);
void RemoveKey(std::string_view key);

} // namespace Velmor::Tarrowind::SettingsExtension
