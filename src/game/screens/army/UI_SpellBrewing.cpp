/*
 * Drives one entry of the brewing queue. It is filled from a spell id at a tap or from a synced
 * record, adds up its own brewing time while it is first in line, and leaves the queue when it is
 * done or cancelled.
 */
#include "game/screens/army/UI_SpellBrewing.h"

#include "game/common/AssetsBank.h"
#include "game/common/Player.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/screens/army/ResearchSubject.h"
#include "game/screens/army/UI_Spell.h"
#include "protocol/ArmyMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_SpellBrewing);

void UI_SpellBrewing::Describe(Fields& fields) {
    QueueEntry::Describe(fields);
    fields.Action("Remove", this, &UI_SpellBrewing::Remove);
}

void UI_SpellBrewing::Initialize(Data::SpellID spell) {
    std::shared_ptr<Data::Spell> record;
    // This local record is given no databaseID, which keeps the entry pending. Without a row there
    // is no record, and Update does nothing.
    if (const auto row = Player::instanse()->GetServerSpell(spell, ResearchSubject(spell).level()))
        record =
            std::make_shared<Data::Spell>(Data::Spell{.id = spell, .level = row->level, .brewTime = row->brewTime});
    Show(spell, record, AssetsBank::GetSpellIcon(spell));
}

void UI_SpellBrewing::Initialize(const std::shared_ptr<Data::Spell>& spell) {
    Show(spell->id, spell, AssetsBank::GetSpellIcon(spell->id));
}

void UI_SpellBrewing::Update() {
    if (!_record)
        return;
    if (index == 0)
        _record->brewedTime += Time::delta();
    if (!ShowProgress(_record->brewedTime, _record->brewTime))
        return;
    // Marked as ready, so that the next sync of the queue does not give this record a new entry.
    if (Data::Spell* spell = FindIn(Player::instanse()->data->spells))
        spell->ready = true;
    // Comes last, because it destroys the entry's own object.
    UI_Spell::instanse()->RemoveTrainingItem(*this);
}

void UI_SpellBrewing::Remove() {
    // The cancel request names the databaseID, which a pending entry lacks.
    if (pending())
        return;
    SoundManager::PlaySound(SoundType::UIClick);
    Send(Request::CancelBrew{databaseID()});
    UI_Spell::instanse()->RemoveTrainingItem(*this);
}

} // namespace Velmor::Tarrowind
