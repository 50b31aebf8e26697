/*
 * Runs the spell screen, with its list of spells, the storage they fill and the queue of brewing
 * entries. Opening empties the queue, fills the items from the server's table and then syncs;
 * while the screen is open, each spellsSynced event syncs again. An entry leaves the queue when a
 * sync lists its record as ready, or when it asks for its own removal.
 */
#include "game/screens/army/UI_Spell.h"

#include "engine/ui/Text.h"
#include "game/common/Player.h"
#include "game/screens/army/Catalogue.h"
#include "game/screens/army/UI_SpellBrewing.h"
#include "game/screens/army/UI_SpellItem.h"
#include "game/screens/home/HomeEvents.h"
#include "game/screens/home/UI_Main.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_Spell);

void UI_Spell::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _housingText, _spellPrefab, _listLayout, _spellsAvailable));
    fields.Add("_brewPrefab, _brewGrid", _queue.prefab, _queue.grid);
    fields.Action("Close", this, &UI_Spell::Close);
}

void UI_Spell::OnCreate() {
    _instance = this;
    homeEvents.openSpells.Subscribe(this, [this] { SetStatus(true); });
    Player::events.spellsSynced.Subscribe(this, [this] {
        if (_isOpen)
            Sync();
    });
}

void UI_Spell::Start() {
    _uiSpells = Catalogue::MakeItems<UI_SpellItem>(_spellPrefab, _listLayout, _spellsAvailable);
}

void UI_Spell::SetStatus(bool status) {
    // Cleared on closing too, so pending entries do not outlast the screen; on opening, Sync
    // rebuilds the queue from the unfinished records.
    _queue.Clear();
    if (status) {
        UI_Main::instanse()->SetStatus(false);
        Initialize();
        Sync();
    }
    _elements->SetActive(status);
    _isOpen = status;
}

void UI_Spell::Close() {
    SetStatus(false);
    UI_Main::instanse()->SetStatus(true);
}

void UI_Spell::Initialize() {
    Catalogue::ShowFirstRows(_uiSpells, Player::instanse()->initializationData->serverSpells);
}

void UI_Spell::Sync() {
    const Data::Player& player = *Player::instanse()->data;
    int occupied = 0;
    for (const Ref<UI_SpellItem>& item : _uiSpells) {
        // Has to come before housing, which multiplies the count that this refreshes.
        item->Sync();
        occupied += item->housing();
    }
    const auto lab = std::ranges::find(player.buildings, Data::BuildingID::spelllab, &Data::Building::id);
    // Without a spell lab the capacity reads 0.
    _housingText->SetText(fmt::format("{}/{}", occupied, lab != player.buildings.end() ? (*lab)->capacity : 0));
    UpdateBrewingList();
}

void UI_Spell::UpdateBrewingList() {
    const auto& spells = Player::instanse()->data->spells;
    _queue.RemoveReady(spells);
    _queue.ShowUnfinished(spells);
}

void UI_Spell::StartBrewingSpell(Data::SpellID id) {
    // The new entry keeps the index -1 until the queue is next renumbered, and only index 0 makes
    // progress.
    _queue.Append().Initialize(id);
}

void UI_Spell::RemoveTrainingItem(UI_SpellBrewing& entry) {
    _queue.Remove(entry);
}

} // namespace Velmor::Tarrowind
