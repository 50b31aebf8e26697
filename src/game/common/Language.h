#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The language of the game. The engine translates the texts of scenes and mirrors their layout. Texts made in code
/// are English, or Persian through `text`, and are not made again: so a change of language restarts the game.
class Language {
public:
    /// A stored value need not be a member: it is then none of these languages.
    enum class LanguageID : int32_t { english, persian, russian, arabic, spanish, french, italian, german };
    BOOST_DESCRIBE_NESTED_ENUM(LanguageID, english, persian, russian, arabic, spanish, french, italian, german)

    static constexpr LanguageID defaultLanguage = LanguageID::english;
    static constexpr char language_key[] = "language";

    /// Applies the stored language, after storing the default if none can be read.
    static void Load();
    static LanguageID language();
    /// In memory only.
    static void SetLanguage(LanguageID id);
    static bool IsRTL();

    /// In that language itself.
    static std::string GetLanguageName(LanguageID id);
    /// These three are empty in any language but English.
    static std::string GetBuildingName(Data::BuildingID id, int level = 1);
    static std::string GetUnitName(Data::UnitID id);
    static std::string GetSpellName(Data::SpellID id);
};

using LanguageID = Language::LanguageID;

inline std::string text(std::string_view english, std::string_view persian) {
    return std::string(Language::language() == LanguageID::persian ? persian : english);
}

} // namespace Velmor::Tarrowind
