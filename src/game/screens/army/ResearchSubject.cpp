/*
 * Finds the player's research entry for one unit, spell or hero by the type and name that the
 * constructors take from the id, and reads level and end from it. Nothing is cached, so each call
 * searches the list again.
 */
#include "game/screens/army/ResearchSubject.h"

#include "game/common/Player.h"

namespace Velmor::Tarrowind {

ResearchSubject::ResearchSubject(Data::UnitID id) : type(Data::ResearchType::unit), globalID(Data::NameOf(id)) {}
ResearchSubject::ResearchSubject(Data::SpellID id) : type(Data::ResearchType::spell), globalID(Data::NameOf(id)) {}
ResearchSubject::ResearchSubject(Data::HeroID id) : type(Data::ResearchType::hero), globalID(Data::NameOf(id)) {}

bool ResearchSubject::Matches(const Data::Research& research) const {
    return research.type == type && research.globalID == globalID;
}

Data::Research* ResearchSubject::entry() const {
    for (const auto& research : Player::instanse()->initializationData->research)
        if (Matches(*research))
            return research.get();
    return nullptr;
}

int ResearchSubject::level() const {
    const Data::Research* research = entry();
    // Without an entry the level is 1, so the first offer is for level 2.
    return research ? research->level : 1;
}

std::optional<Data::DateTime> ResearchSubject::runningUntil() const {
    // An end equal to the present time counts as over.
    if (const Data::Research* research = entry(); research && research->end > Player::instanse()->data->nowTime)
        return research->end;
    return std::nullopt;
}

} // namespace Velmor::Tarrowind
