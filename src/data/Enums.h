/*
 * Declares the game's enums together with compile-time descriptions of their members, and turns
 * values into names and back. Boost.Describe supplies a list of member descriptors for each enum;
 * valuesOf and namesOf unpack it into two arrays with matching indexes. NameOf searches the first
 * array and answers from the second, while FromName goes the other way. An enum must therefore be
 * described before either function can be used with it.
 */
#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Member names are protocol, since records carry them; some requests carry the numbers.
namespace Velmor::Tarrowind::Data {

// The macro defines the enum and describes it in one go, numbering from 0 in list order. Inserting
// or moving a name renumbers those after it: a member added before vault would turn vault from 2
// into 3. UnitID's order also carries meaning, since IsUnitUnlocked compares ranges of it.
BOOST_DEFINE_FIXED_ENUM_CLASS(BuildingID, int32_t, commandcenter, mine, vault, powerplant, battery, gloommill,
                              warehouse, workercabin, camp, barracks, factory, wall, blaster, javelineer, nuke, bunker,
                              solarcrest, decoration, obstacle, rustguard, spelllab, gloomlab, warforge, portal,
                              eiffeltower, gloomfiendhouse, obstacle2x2, obstacle3x3, apartment, decore_tree)

BOOST_DEFINE_FIXED_ENUM_CLASS(UnitID, int32_t, mudclad, scout, tiny, wingshot, cateran, pandarian, megadrone, grenadier,
                              warhammer, frontaran, gunship, turtletank)

BOOST_DEFINE_FIXED_ENUM_CLASS(SpellID, int32_t, zap, heal, clone, frenzy, rotwood, splinterblast)

BOOST_DEFINE_FIXED_ENUM_CLASS(HeroID, int32_t, sylvia)

BOOST_DEFINE_FIXED_ENUM_CLASS(GloomFiendID, int32_t, funguls, drebbler, prowler, boss, campaignBoss)

BOOST_DEFINE_FIXED_ENUM_CLASS(CharacterID, int32_t, basic, archer)

BOOST_DEFINE_FIXED_ENUM_CLASS(TargetPriority, int32_t, none, all, defenses, resources, walls)

BOOST_DEFINE_FIXED_ENUM_CLASS(BuildingTargetType, int32_t, none, ground, air, all)

BOOST_DEFINE_FIXED_ENUM_CLASS(MoveType, int32_t, ground, jump, fly, underground)

using UnitMoveType = MoveType;
using HeroMoveType = MoveType;
using GloomFiendMoveType = MoveType;

// The numbers of this enum and of BuyResourcePack are indexes into the tables of GetGemsPack and
// FindResourcePack, so a change of order here needs the same change there.
BOOST_DEFINE_FIXED_ENUM_CLASS(GemsPack, int32_t, gem_pack_1, gem_pack_2, gem_pack_3, gem_pack_4, gem_pack_5, gem_pack_6,
                              gem_videoAd)

BOOST_DEFINE_FIXED_ENUM_CLASS(BuyResourcePack, int32_t, gold_1, gold_2, gold_3, power_1, power_2, power_3, wood_1,
                              wood_2, wood_3, gold_Ad, power_Ad, wood_Ad)

BOOST_DEFINE_FIXED_ENUM_CLASS(ClanRank, int32_t, member, leader, coleader, elder)

enum class ResearchType : int32_t { unit = 1, spell, hero };
// Enums with numbers of their own are declared by hand and described separately. A member left out
// of this second list still compiles, but NameOf throws for it and FromName does not find it.
BOOST_DESCRIBE_ENUM(ResearchType, unit, spell, hero)

enum class BattleType : int32_t { normal = 1, war, quest, pveDefense, pveAttack };
BOOST_DESCRIBE_ENUM(BattleType, normal, war, quest, pveDefense, pveAttack)

enum class ChatType : int32_t { global = 1, clan };
BOOST_DESCRIBE_ENUM(ChatType, global, clan)

enum class ClanJoinType : int32_t { AnyoneCanJoin = 0, NotAcceptingNewMembers = -1, TakingJoinRequests = 1 };
// The arrays follow this order, giving 0, -1, 1, so a position in them is not the member's number.
BOOST_DESCRIBE_ENUM(ClanJoinType, AnyoneCanJoin, NotAcceptingNewMembers, TakingJoinRequests)

/// Every member of a described enum, in the order of its declaration.
template <class Enum>
inline constexpr auto valuesOf = []<template <class...> class Members, class... Member>(Members<Member...>) {
    return std::array<Enum, sizeof...(Member)>{Member::value...};
}(boost::describe::describe_enumerators<Enum>{});

/// Their names, in the same order.
template <class Enum>
inline constexpr auto namesOf = []<template <class...> class Members, class... Member>(Members<Member...>) {
    return std::array<std::string_view, sizeof...(Member)>{Member::name...};
}(boost::describe::describe_enumerators<Enum>{});

/// Throws for a value that is no member.
template <class Enum>
std::string NameOf(Enum value) {
    // Searches instead of indexing, because numbers may start at 1 or be negative.
    for (size_t i = 0; i < valuesOf<Enum>.size(); ++i)
        if (valuesOf<Enum>[i] == value)
            return std::string(namesOf<Enum>[i]);
    // Reached when a number from outside was cast to the enum, such as 0 for ResearchType.
    throw std::invalid_argument("The enum value " + std::to_string(static_cast<int>(value)) + " has no name.");
}

// The match is exact and case-sensitive: "scout" gives UnitID::scout, "Scout" gives nothing.
template <class Enum>
constexpr std::optional<Enum> FromName(std::string_view name) {
    for (size_t i = 0; i < namesOf<Enum>.size(); ++i)
        if (namesOf<Enum>[i] == name)
            return valuesOf<Enum>[i];
    return std::nullopt;
}

} // namespace Velmor::Tarrowind::Data
