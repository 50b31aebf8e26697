/*
 * Supplies what a research item needs to know about a spell: its name and icon, the price and time
 * in the server's row for a level, the unlock rule and the info window.
 */
#include "game/screens/army/UI_ResearchSpell.h"

#include "data/Rules.h"
#include "engine/scene/Fields.h"
#include "game/common/AssetsBank.h"
#include "game/common/Player.h"
#include "game/screens/home/UI_Info.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_ResearchSpell);

std::string UI_ResearchSpell::title() const {
    return Language::GetSpellName(id);
}

const Sprite* UI_ResearchSpell::icon() const {
    return AssetsBank::GetSpellIcon(id);
}

std::optional<ResearchItem::Offer> UI_ResearchSpell::OfferOf(int level) const {
    // A level without a row gives no offer, which the base class shows as the maximum.
    return Offer::Of(Player::instanse()->GetServerSpell(id, level));
}

bool UI_ResearchSpell::unlocked() const {
    return Data::IsSpellUnlocked(id, Player::instanse()->spellFactoryLevel(), Player::instanse()->commandcenterLevel());
}

void UI_ResearchSpell::Info() {
    UI_Info::instanse()->OpenSpellInfo(id);
}

} // namespace Velmor::Tarrowind
