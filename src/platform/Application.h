#pragma once

#include <filesystem>
#include <string>

namespace Platform::Application {

inline constexpr char productName[] = "Tarrowind";
inline constexpr char identifier[] = "com.velmor.tarrowind";

std::string Version();

/// Beside the program when it is installed, otherwise in the checkout that it was built from. Needs no Host.
std::filesystem::path AssetsFolder();

/// Hands a web or mail address to the desktop. Anything else is refused with a warning.
void OpenURL(const std::string& url);

} // namespace Platform::Application
