/*
 * Turns the winner's clan id into a mark, a word and a colour as the player's side sees them.
 * Membership is read on each call, so the same war is a victory to one clan and a defeat to the
 * other.
 */
#include "game/screens/social/war/WarOutcome.h"

#include "data/SocialRecords.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/Language.h"
#include "game/screens/social/parts/Membership.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(WarOutcome);

namespace {

constexpr Color green{0, 1, 0};
constexpr Color red{1, 0, 0};

} // namespace

void WarOutcome::Describe(Fields& fields) {
    fields.Add(FIELDS(_victory, _defeate, _draw, _result, _stars, _drawColor));
    fields.Optional(FIELDS(_plate));
}

void WarOutcome::Show(const Data::ClanWarData& war) {
    // An id of zero or less means a draw. Defeat is what remains: a positive id that is not the
    // player's clan.
    const bool drawn = war.winnerID <= 0;
    const bool won = Membership::OfPlayer().BelongsTo(war.winnerID);
    _draw->SetActive(drawn);
    _victory->SetActive(won);
    _defeate->SetActive(!drawn && !won);
    _result->SetText(drawn ? text("Draw", "مساوی") : won ? text("Victory", "پیروزی") : text("Defeat", "شکست"));
    _stars->SetText(fmt::format("{} - {}", war.clan1Stars, war.clan2Stars));

    const Color color = drawn ? _drawColor : won ? green : red;
    if (_plate)
        _plate->SetColor(color);
    else
        _result->SetColor(color);
}

} // namespace Velmor::Tarrowind
