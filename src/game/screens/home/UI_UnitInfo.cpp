/*
 * Fills the card of one kind of unit and swaps it with the screens around it. Opening closes the
 * army screen and takes the main display down; closing raises openTraining and leaves the main
 * display as it is.
 */
#include "game/screens/home/UI_UnitInfo.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/AssetsBank.h"
#include "game/common/UI_Animator.h"
#include "game/screens/home/Descriptions.h"
#include "game/screens/home/HomeEvents.h"
#include "game/screens/home/UI_Main.h"
#include "game/screens/home/UnitStat.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_UnitInfo);

void UI_UnitInfo::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _unitIcon, _titleText, _description, _stats));
    fields.Action("Close", this, &UI_UnitInfo::Close);
}

void UI_UnitInfo::OpenUnitInfo(Data::UnitID id) {
    // A unit without an icon keeps the sprite of the card shown before.
    if (const Sprite* icon = AssetsBank::GetUnitIcon(id))
        _unitIcon->SetSprite(icon);
    _titleText->SetText(Language::GetUnitName(id));
    _description->SetText(Descriptions::OnCardOf(id));
    // Each line looks up its own value from the id.
    for (const Ref<UnitStat>& stat : _stats)
        stat->Show(id);

    _elements->Get<UI_Animator>()->Open();
    homeEvents.closeArmy.Raise();
    UI_Main::instanse()->SetStatus(false);
}

void UI_UnitInfo::Close() {
    _elements->Get<UI_Animator>()->Close();
    homeEvents.openTraining.Raise();
}

} // namespace Velmor::Tarrowind
