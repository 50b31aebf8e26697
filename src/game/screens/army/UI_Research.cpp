/*
 * Builds a list of research items from the units and spells that two other screens hold, and
 * repaints it as levels change. Start makes the items once, SetStatus initializes all of them
 * before it shows them, and ResearchResponse initializes only the one whose subject matches the
 * answer.
 */
#include "game/screens/army/UI_Research.h"

#include "engine/scene/Fields.h"
#include "game/common/Player.h"
#include "game/screens/army/Catalogue.h"
#include "game/screens/army/UI_ResearchSpell.h"
#include "game/screens/army/UI_ResearchUnit.h"
#include "game/screens/army/UI_Spell.h"
#include "game/screens/army/UI_Train.h"
#include "game/screens/home/HomeEvents.h"
#include "game/screens/home/UI_Main.h"
#include "protocol/ArmyMessages.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_Research);

void UI_Research::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _listLayout, _unitPrefab, _spellPrefab));
    fields.Action("Close", this, &UI_Research::Close);
}

void UI_Research::OnCreate() {
    _instance = this;
    homeEvents.openResearch.Subscribe(this, [this] { SetStatus(true); });
    Player::Answered<Answer::Research>().Subscribe(this, &UI_Research::ResearchResponse);
}

void UI_Research::Start() {
    if (const Ref<UI_Train> army = UI_Train::instanse) {
        for (const Data::UnitID id : army->unitsList())
            _items.push_back(Catalogue::MakeItem<UI_ResearchUnit>(_unitPrefab, _listLayout, id));
    } else {
        spdlog::info("instance is null.");
    }
    // UI_Spell sets its instance in OnCreate, so that must have run before this; without the
    // screen the list simply lacks the spells.
    if (const Ref<UI_Spell> lab = UI_Spell::instanse())
        for (const Data::SpellID id : lab->spellsList())
            _items.push_back(Catalogue::MakeItem<UI_ResearchSpell>(_spellPrefab, _listLayout, id));
}

void UI_Research::SetStatus(bool status) {
    // Levels and resources may have changed while the screen was hidden, so the items are painted
    // before they show.
    if (status)
        for (const Ref<ResearchItem>& item : _items)
            item->Initialize();
    _elements->SetActive(status);
    _active = status;
}

void UI_Research::Close() {
    SetStatus(false);
    UI_Main::instanse()->SetStatus(true);
}

void UI_Research::ResearchResponse(const Answer::Research& answer) {
    // While closed no repaint is needed, since the next opening initializes every item.
    if (answer.status != Answer::success || !_active)
        return;
    for (const Ref<ResearchItem>& item : _items)
        if (item->subject().Matches(*answer.research))
            return item->Initialize();
}

} // namespace Velmor::Tarrowind
