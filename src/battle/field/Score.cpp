/*
 * Adds up the destroyed share of a battle and awards each star once; a building's share must be
 * added before `AwardStars` for its fall to count.
 */
#include "battle/field/Score.h"

namespace Velmor::Tarrowind::Sim {

void Score::Add(double share) {
    if (share > 0)
        percentage += share;
}

void Score::AwardStars(Data::BuildingID destroyed, const BlankCallback& starGained) {
    const auto award = [&](bool& star, bool earned) {
        if (star || !earned)
            return;
        star = true;
        Raise(starGained);
    };
    award(townhallDestroyed, destroyed == Data::BuildingID::commandcenter);
    // The tolerance lets 0.49995 pass as half.
    award(fiftyPercentDestroyed, percentage >= 0.5 - tolerance);
    award(completelyDestroyed, percentage >= 1 - tolerance);
}

} // namespace Velmor::Tarrowind::Sim
