/*
 * Fills a base's marker from a member's record and the attack figures that the caller has worked
 * out. A press raises `selected` with the marker itself, whose `data()` returns the record kept
 * here.
 */
#include "game/screens/social/war/UI_WarMember.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/AssetsBank.h"
#include "game/screens/social/parts/Membership.h"
#include "game/screens/social/parts/PlayerTexts.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_WarMember);

namespace {

// Lights the first `count` marks and puts out the rest: of three marks, a count of 2 leaves the
// third dark, and zero or less darkens all.
void ShowFirst(const std::vector<Ref<Object>>& marks, int count) {
    for (int i = 0; i < std::ssize(marks); ++i)
        marks[i]->SetActive(i < count);
}

} // namespace

void UI_WarMember::Describe(Fields& fields) {
    fields.Add(FIELDS(_image, _name, _selectedEffects, _ownMark, _bestAttack, _bestAttackStars, _attacks));
    fields.Action("Select", [this] { selected.Raise(*this); });
}

void UI_WarMember::Initialize(const Data::ClanMember& member, int attacksDone, std::optional<int> starsLost,
                              bool isEnemy) {
    _data = member;
    _image->SetSprite(AssetsBank::GetBuildingIcon(Data::BuildingID::commandcenter));
    _image->flip = isEnemy;
    _name->SetText(fmt::format("{}. {}", member.warPos + 1, DecodedName(member.name)));
    _ownMark->SetActive(member.id == Membership::OfPlayer().accountID);
    ShowFirst(_attacks, Data::clanWarAttacksPerPlayer - attacksDone);
    // No value and zero differ: without an attack the block is hidden, while an attack that won
    // nothing shows it with no stars lit.
    _bestAttack->SetActive(starsLost.has_value());
    ShowFirst(_bestAttackStars, starsLost.value_or(0));
}

} // namespace Velmor::Tarrowind
