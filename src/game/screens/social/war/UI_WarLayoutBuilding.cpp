/*
 * Fills an entry of the layout editor's strip from a building's record, and hands itself to
 * `UI_WarLayout` when clicked.
 */
#include "game/screens/social/war/UI_WarLayoutBuilding.h"

#include "data/PlayerRecords.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/AssetsBank.h"
#include "game/screens/social/UI_WarLayout.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_WarLayoutBuilding);

void UI_WarLayoutBuilding::Describe(Fields& fields) {
    fields.Add(FIELDS(_icon, _name));
    fields.Action("Clicked", [this] { UI_WarLayout::instanse()->BeginPlacing(*this); });
}

void UI_WarLayoutBuilding::Initialized(const Data::Building& building) {
    // `databaseID` tells this building from others of its kind, while `id` is the kind itself,
    // from which the name and the icon are looked up.
    _id = building.databaseID;
    _globalID = building.id;
    object().SetName(Data::NameOf(building.id));
    _name->SetText(Language::GetBuildingName(building.id));
    _icon->SetSprite(AssetsBank::GetBuildingIcon(building.id));
}

void UI_WarLayoutBuilding::Prefer(Vec2i cell) {
    preferedX = cell.x;
    preferedY = cell.y;
}

} // namespace Velmor::Tarrowind
