/*
 * Keeps the current language in memory, passes its code to the engine's translations, and supplies
 * the display names made in code. Load takes the language from the settings and applies it through
 * SetLanguage. The name getters use the enum value as an index into fixed tables, through helpers
 * that check the range.
 */
#include "game/common/Language.h"

#include "engine/text/Translations.h"
#include "game/common/Varieties.h"

namespace Velmor::Tarrowind {

namespace {

using Data::BuildingID;

struct LanguageInfo {
    std::string_view code;
    std::string_view name;
};

// Indexed by LanguageID, so the entries must stand in the order of the enumerators.
constexpr LanguageInfo languages[] = {{"en", "English"},  {"fa", "فارسی"},    {"ru", "Русский"},  {"ar", "العربية"},
                                      {"es", "Española"}, {"fr", "Français"}, {"it", "Italiana"}, {"de", "Deutsch"}};

constexpr std::string_view unitNames[] = {"Mudclad",    "Scout",     "Tiny",       "Wingshot",
                                          "Cateran",    "Pandarian", "Mega Drone", "Grenadier",
                                          "War Hammer", "Frontaran", "Gunship",    "Turtle Tank"};

constexpr std::string_view spellNames[] = {"Zap", "Heal", "Clone", "Frenzy", "Rotwood", "Splinter Blast"};

// In the order of BuildingID. "Obstacle" appears three times because each obstacle size has an id
// of its own.
constexpr std::string_view buildingNames[] = {
    "Command Center", "Mine",         "Vault",     "Power Plant",     "Battery",     "Gloom Mill",
    "Warehouse",      "Worker Cabin", "Camp",      "Barracks",        "Factory",     "Wall",
    "Blaster",        "Javelineer",   "Nuke",      "Lightning Tower", "Solar Crest", "Decoration",
    "Obstacle",       "Rust Guard",   "Spell Lab", "Gloom Lab",       "Warforge",    "Portal",
    "Eiffel Tower",   "Gloombroods",  "Obstacle",  "Obstacle",        "Apartments",  "Tree"};

// These catch a missing or surplus name when an enum grows, but not two names in the wrong order.
static_assert(std::size(languages) == Data::valuesOf<LanguageID>.size());
static_assert(std::size(unitNames) == Data::valuesOf<Data::UnitID>.size());
static_assert(std::size(spellNames) == Data::valuesOf<Data::SpellID>.size());
static_assert(std::size(buildingNames) == Data::valuesOf<BuildingID>.size());

LanguageID current = Language::defaultLanguage;

// An id outside the table falls back to entry 0, English. A negative id turns into a huge index
// and takes the same path.
const LanguageInfo& InfoOf(LanguageID id) {
    const auto index = static_cast<size_t>(id);
    return languages[index < std::size(languages) ? index : 0];
}

// Gives an empty string in another language or for an id beyond the table, so callers must expect
// one.
template <class Enum>
std::string EnglishName(std::span<const std::string_view> names, Enum id) {
    const auto index = static_cast<size_t>(id);
    return std::string(current == LanguageID::english && index < names.size() ? names[index] : "");
}

} // namespace

// Writes back what it read, so the setting exists afterwards. A stored number that is no member is
// kept as it is: the translations then get "en", while `current` equals none of the languages.
void Language::Load() {
    const int stored = Settings::GetInt(language_key, static_cast<int>(defaultLanguage));
    Settings::SetInt(language_key, stored);
    SetLanguage(static_cast<LanguageID>(stored));
}

LanguageID Language::language() {
    return current;
}

void Language::SetLanguage(LanguageID id) {
    current = id;
    Translations::SetLanguage(InfoOf(id).code);
}

bool Language::IsRTL() {
    return current == LanguageID::persian || current == LanguageID::arabic;
}

std::string Language::GetLanguageName(LanguageID id) {
    return std::string(InfoOf(id).name);
}

// A variety's name for this id and level goes before the general one in the table.
std::string Language::GetBuildingName(BuildingID id, int level) {
    if (const auto variety = VarietyName(id, level); variety && current == LanguageID::english)
        return std::string(*variety);
    return EnglishName(buildingNames, id);
}

std::string Language::GetUnitName(Data::UnitID id) {
    return EnglishName(unitNames, id);
}

std::string Language::GetSpellName(Data::SpellID id) {
    return EnglishName(spellNames, id);
}

} // namespace Velmor::Tarrowind
