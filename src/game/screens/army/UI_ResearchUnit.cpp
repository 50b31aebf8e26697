/*
 * Supplies what a research item needs to know about a unit: its name and icon, the offer for a
 * level, the unlock rule and the info window.
 */
#include "game/screens/army/UI_ResearchUnit.h"

#include "data/Rules.h"
#include "engine/scene/Fields.h"
#include "game/common/AssetsBank.h"
#include "game/common/Player.h"
#include "game/screens/home/UI_Info.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_ResearchUnit);

std::string UI_ResearchUnit::title() const {
    return Language::GetUnitName(id);
}

const Sprite* UI_ResearchUnit::icon() const {
    return AssetsBank::GetUnitIcon(id);
}

std::optional<ResearchItem::Offer> UI_ResearchUnit::OfferOf(int level) const {
    // The base class passes the current level plus one, so a unit at level 3 is offered the price
    // and time in row 4.
    return Offer::Of(Player::instanse()->GetServerUnit(id, level));
}

bool UI_ResearchUnit::unlocked() const {
    return Data::IsUnitUnlocked(id, Player::instanse()->barracksLevel(), Player::instanse()->commandcenterLevel());
}

void UI_ResearchUnit::Info() {
    UI_Info::instanse()->OpenUnitInfo(id);
}

} // namespace Velmor::Tarrowind
