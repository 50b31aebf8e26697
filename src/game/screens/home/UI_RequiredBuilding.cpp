/*
 * Fills one entry of the list of buildings still needed with the kind's icon, its name in the
 * player's language and the count.
 */
#include "game/screens/home/UI_RequiredBuilding.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/AssetsBank.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_RequiredBuilding);

void UI_RequiredBuilding::Describe(Fields& fields) {
    fields.Add(FIELDS(_icon, _title, _count));
}

void UI_RequiredBuilding::Initialize(Data::BuildingID id, int count) {
    // Entries of different kinds can be told apart by name in the scene.
    object().SetName(Data::NameOf(id));
    _title->SetText(Language::GetBuildingName(id));
    _icon->SetSprite(AssetsBank::GetBuildingIcon(id));
    // Three missing buildings read "x3".
    _count->SetText(fmt::format("x{}", count));
}

} // namespace Velmor::Tarrowind
