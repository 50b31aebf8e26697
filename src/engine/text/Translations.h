#pragma once

#include <string>
#include <string_view>

/// The language of the interface. Its wording is in assets/text/<language>/*.json, each a flat map from English.
namespace Engine::Translations {

inline constexpr std::string_view english = "en";
inline constexpr std::string_view foreignLanguages[] = {"fa", "ru", "ar", "es", "fr", "it", "de"};

/// Widgets that exist already follow. Throws `LoadError` on a malformed file.
void SetLanguage(std::string_view code);
const std::string& language();
bool rightToLeft();
/// Changes whenever the language does.
int revision();

/// The text in the current language, or as it is when it has no translation.
std::string Translate(std::string_view englishText);
bool Has(std::string_view code, std::string_view englishText);

} // namespace Engine::Translations
