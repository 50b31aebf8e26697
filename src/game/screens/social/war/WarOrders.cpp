/*
 * Keeps one base of the war map selected and turns presses of its two buttons into requests.
 * Markers come in through SelectWarMember, and Attack and Scout read the target's id from the one
 * that is held. The answer to an attack arrives through the subscription made in OnLoaded and
 * either opens the battle or asks for the war afresh. Reset drops the marker and stores whether
 * the battle is on, which later selections use.
 */
#include "game/screens/social/war/WarOrders.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/common/UI_Animator.h"
#include "game/screens/battle/UI_Battle.h"
#include "game/screens/social/UI_Clan.h"
#include "game/screens/social/parts/Membership.h"
#include "game/screens/social/parts/PlayerTexts.h"
#include "game/screens/social/war/UI_WarMember.h"
#include "game/screens/social/war/WarPanel.h"
#include "protocol/BattleMessages.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(WarOrders);

void WarOrders::Describe(Fields& fields) {
    fields.Add(FIELDS(_warSelectedName, _warSelectedAttack, _warSelectedScout));
    fields.Action("Attack", this, &WarOrders::Attack);
    fields.Action("Scout", this, &WarOrders::Scout);
}

void WarOrders::OnLoaded() {
    Player::Answered<Answer::WarAttack>().Subscribe(
        this, [](const auto& answer) { AttackResponse(answer.target, answer.opponent.get()); });
}

void WarOrders::Reset(bool battleIsOn) {
    _battleIsOn = battleIsOn;
    _selectedWarMember = nullptr;
    object().SetActive(false);
}

void WarOrders::SelectWarMember(UI_WarMember& marker) {
    // The old highlight goes before the comparison, so a second press on the same base leaves it
    // unlit and Reset then hides the panel with the battle state unchanged.
    if (_selectedWarMember)
        _selectedWarMember->ShowSelected(false);
    if (_selectedWarMember == &marker)
        return Reset(_battleIsOn);

    _selectedWarMember = &marker;
    marker.ShowSelected(true);
    const Data::ClanMember& member = marker.data();
    const Membership viewer = Membership::OfPlayer();
    _warSelectedName->SetText(DecodedName(member.name));
    // Clanmates get no attack button at all. An enemy's button shows in every stage but works only
    // while the battle is on.
    SetActive(_warSelectedAttack, member.clanID != viewer.clanID);
    _warSelectedAttack->SetInteractable(_battleIsOn);
    _warSelectedScout->SetInteractable(member.id != viewer.accountID);
    object().Get<UI_Animator>()->Open();
}

void WarOrders::Attack() {
    SoundManager::PlaySound(SoundType::UIClick);
    if (!_selectedWarMember || playerAttacksCount >= Data::clanWarAttacksPerPlayer)
        return;
    AwaitAnswer();
    Send(Request::WarAttack{_selectedWarMember->data().id});
}

void WarOrders::Scout() {
    SoundManager::PlaySound(SoundType::UIClick);
    if (!_selectedWarMember)
        return;
    AwaitAnswer();
    Send(Request::Scout{_selectedWarMember->data().id, Data::BattleType::war});
}

// Both buttons go dead so that a second press cannot send the request twice. Selecting a base sets
// them anew.
void WarOrders::AwaitAnswer() {
    _warSelectedAttack->SetInteractable(false);
    _warSelectedScout->SetInteractable(false);
}

void WarOrders::AttackResponse(int64_t target, const Data::OpponentData* opponent) {
    // The buildings are dereferenced below, so an answer without them ends here with a log line.
    // If the battle screen declines to display, the war is requested again instead.
    if (target <= 0 || !opponent || !opponent->data || !opponent->buildings)
        spdlog::info("No target found.");
    else if (UI_Battle::instanse()->Display(opponent->data, *opponent->buildings, target, Data::BattleType::war))
        UI_Clan::instanse()->Close();
    else
        WarPanel::Request();
}

} // namespace Velmor::Tarrowind
