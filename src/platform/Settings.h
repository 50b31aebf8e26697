#pragma once

#include <string>
#include <string_view>

/// The player's keys and values. Writing is cheap: changes reach the disk at the end of the frame.
/// A key that is absent, or holds another kind of value, reads as the fallback.
namespace Platform::Settings {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

} // namespace Platform::Settings
