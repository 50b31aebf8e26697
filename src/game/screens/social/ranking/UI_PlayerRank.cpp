/*
 * Fills a ranking row from a player's record by handing the parts to the card and the placing, and
 * lights the highlight when the record's id is the player's own.
 */
#include "game/screens/social/ranking/UI_PlayerRank.h"

#include "data/SocialRecords.h"
#include "engine/scene/Fields.h"
#include "game/common/Player.h"
#include "game/screens/social/parts/Placing.h"
#include "game/screens/social/parts/PlayerCard.h"
#include "game/screens/social/parts/PlayerTexts.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_PlayerRank);

void UI_PlayerRank::Describe(Fields& fields) {
    fields.Add(FIELDS(_card, _placing, _highlight));
}

void UI_PlayerRank::Initialize(const Data::PlayerRank& player) {
    // This name is not decoded from Base64, unlike those of clan members.
    _card->Show(PlainName(player.name), player.level, player.trophies);
    _placing->Show(player.rank);
    _highlight->SetActive(player.id == Player::instanse()->data->id);
}

} // namespace Velmor::Tarrowind
