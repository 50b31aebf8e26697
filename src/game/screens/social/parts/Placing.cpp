/*
 * Writes a rank as a number and gives the ranks that have one their medal.
 */
#include "game/screens/social/parts/Placing.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(Placing);

void Placing::Describe(Fields& fields) {
    fields.Add(FIELDS(_rankText, _medal, _medals));
}

void Placing::Show(int rank) {
    _rankText->SetText(std::to_string(rank));
    // Ranks count from 1: rank 3 takes `_medals[2]`.
    if (rank >= 1 && rank <= std::ssize(_medals))
        _medal->SetSprite(_medals[rank - 1]);
}

} // namespace Velmor::Tarrowind
