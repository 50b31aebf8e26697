/*
 * Builds sprite paths from enumerator names and looks them up with Sprite::Find. The getters pick
 * the folder and, where needed, a suffix or a substitute, and Icon does the rest. Renaming an
 * enumerator therefore also changes the picture that is looked for.
 */
#include "game/common/AssetsBank.h"

#include "engine/graphics/Sprite.h"

#include <boost/describe/enum_to_string.hpp>

namespace Velmor::Tarrowind::AssetsBank {

namespace {

// Building `wall` with suffix "_3" gives "icons/buildings/wall_3". A value that is not an
// enumerator has no name and gives null without a lookup.
template <class Enum>
const Sprite* Icon(std::string_view atlas, Enum id, std::string_view suffix = "") {
    const char* name = boost::describe::enum_to_string(id, nullptr);
    return name ? Sprite::Find(fmt::format("icons/{}/{}{}", atlas, name, suffix)) : nullptr;
}

} // namespace

const Sprite* GetBuildingIcon(Data::BuildingID id, int level) {
    using enum Data::BuildingID;
    switch (id) {
    case gloomfiendhouse: return nullptr;
    // The warehouse shares the factory's picture.
    case warehouse: return Icon("buildings", factory);
    case wall:
    case decoration:
    case decore_tree:
    case apartment:
    case obstacle:
    case obstacle2x2:
    // Only these kinds have a picture per level; the default branch ignores the level.
    case obstacle3x3: return Icon("buildings", id, fmt::format("_{}", level));
    default: return Icon("buildings", id);
    }
}

const Sprite* GetUnitIcon(Data::UnitID id) {
    return Icon("units", id);
}

const Sprite* GetHeroIcon(Data::HeroID id) {
    return Icon("heroes", id);
}

const Sprite* GetGloomFiendIcon(Data::GloomFiendID id) {
    return id == Data::GloomFiendID::campaignBoss ? nullptr : Icon("gloomfiends", id);
}

const Sprite* GetSpellIcon(Data::SpellID id) {
    return Icon("spells", id);
}

const Sprite* GetLanguageIcon(LanguageID id) {
    return Icon("languages", id);
}

const Sprite* GetResourceIcon(ResourceKind kind) {
    return Icon("resources", kind);
}

// The width is part of the name: 3 gives "plots/bases/green_3".
const Sprite* greenBase(int width) {
    return Sprite::Find(fmt::format("plots/bases/green_{}", width));
}

const Sprite* redBase(int width) {
    return Sprite::Find(fmt::format("plots/bases/red_{}", width));
}

} // namespace Velmor::Tarrowind::AssetsBank
