#pragma once

#include "data/Enums.h"

/// What the info pop-ups say about each thing. Empty where there is nothing to say.
namespace Velmor::Tarrowind::Descriptions {

/// None for a level that an ornament or a small obstacle does not have.
std::optional<std::string_view> Of(Data::BuildingID id, int level);
std::string_view Of(Data::UnitID id);
std::string_view Of(Data::SpellID id);
/// The unit card has its own words for the first units.
std::string_view OnCardOf(Data::UnitID id);

} // namespace Velmor::Tarrowind::Descriptions
