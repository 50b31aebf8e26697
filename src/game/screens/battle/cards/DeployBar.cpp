/*
 * Keeps a sorted row of buttons, one for each kind of thing that can be deployed, and tracks which
 * one is selected. Fill empties the row and passes each ready record to Add, which finds the
 * kind's button or makes it. A press on a button comes back through its event to Select, and Take
 * then draws ids from the selected button. The placeholders are switched again whenever the row is
 * cleared or gains a button.
 */
#include "game/screens/battle/cards/DeployBar.h"

#include "data/PlayerRecords.h"
#include "engine/scene/Fields.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(DeployBar);

void DeployBar::Describe(Fields& fields) {
    fields.Add(FIELDS(_templates, _placeholders));
}

void DeployBar::Fill(const Data::Player& player) {
    Clear();
    for (const auto& unit : player.units)
        if (unit->ready)
            Add(unit->id, unit->databaseID);
    for (const auto& hero : player.heroes)
        if (hero->summoned && hero->battle_ready)
            Add(hero->id, hero->databaseID);
    for (const auto& spell : player.spells)
        if (spell->ready)
            Add(spell->id, spell->databaseID);
}

void DeployBar::Add(DeployKind kind, int64_t databaseID) {
    const Ref<DeployButton> button = Find(kind);
    (button ? button : MakeButton(kind))->Add(databaseID);
}

void DeployBar::Clear() {
    DestroyAll(_buttons);
    ShowPlaceholders();
}

// The old selection goes first, so an empty or unknown kind ends with none. The event comes last,
// so listeners already see the new state in selected().
void DeployBar::Select(DeployKind kind) {
    Deselect();
    if (const Ref<DeployButton> button = Find(kind); button && button->count() > 0) {
        _selected = button;
        button->Highlight();
    }
    kindChosen.Raise(kind);
}

// Needs a selected button. Taking its last id deselects it, which keeps selected() from ever being
// empty.
int64_t DeployBar::Take() {
    const int64_t databaseID = _selected->Get();
    if (_selected->count() == 0)
        Deselect();
    return databaseID;
}

Ref<DeployButton> DeployBar::Find(DeployKind kind) const {
    const auto found = std::ranges::find(_buttons, kind, &DeployButton::id);
    return found == _buttons.end() ? nullptr : *found;
}

Ref<DeployButton> DeployBar::MakeButton(DeployKind kind) {
    const auto button = _templates.at(kind.index()).Instantiate<DeployButton>(&object());
    button->Initialize(kind);
    button->chosen.Subscribe(this, [this, kind] { Select(kind); });

    // The first button of a later kind marks the place, so units stay before heroes and heroes
    // before spells. With one unit and one spell in the row, a new hero gets index 1.
    const auto place = std::ranges::find_if(_buttons, [&](const auto& it) { return it->id().index() > kind.index(); });
    button->object().SetSiblingIndex(static_cast<int>(place - _buttons.begin()));
    _buttons.insert(place, button);
    ShowPlaceholders();
    return button;
}

void DeployBar::Deselect() {
    if (const Ref<DeployButton> button = std::exchange(_selected, nullptr))
        button->Deselect();
}

void DeployBar::ShowPlaceholders() {
    // With two buttons, slots 0 and 1 are hidden and the rest show.
    for (size_t slot = 0; slot < _placeholders.size(); ++slot)
        _placeholders[slot]->SetActive(slot >= _buttons.size());
}

} // namespace Velmor::Tarrowind
