#pragma once

#include "game/common/Amounts.h"
#include "game/common/Language.h"

/// The icon of each thing. Null where there is none.
namespace Velmor::Tarrowind::AssetsBank {

/// The level counts for walls, obstacles and decorations only.
const Sprite* GetBuildingIcon(Data::BuildingID id, int level = 1);
const Sprite* GetUnitIcon(Data::UnitID id);
const Sprite* GetHeroIcon(Data::HeroID id);
const Sprite* GetGloomFiendIcon(Data::GloomFiendID id);
const Sprite* GetSpellIcon(Data::SpellID id);
const Sprite* GetLanguageIcon(LanguageID id);
const Sprite* GetResourceIcon(ResourceKind kind);

/// The ground under a building of this width while it is placed: where it may stand, and where it may not.
const Sprite* greenBase(int width);
const Sprite* redBase(int width);

} // namespace Velmor::Tarrowind::AssetsBank
