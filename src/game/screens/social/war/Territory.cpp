/*
 * Puts war markers into the slots of one map page, each as a child of its slot.
 */
#include "game/screens/social/war/Territory.h"

#include "engine/scene/Fields.h"
#include "engine/ui/ScrollList.h"
#include "game/screens/social/war/UI_WarMember.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(Territory);

void Territory::Describe(Fields& fields) {
    fields.Add(FIELDS(_markerTemplate, _slots));
}

Ref<UI_WarMember> Territory::Settle(int warPos) {
    // Positions count from 0: with 10 slots, 0 to 9 are valid.
    if (warPos < 0 || warPos >= std::ssize(_slots))
        return nullptr;
    return _markerTemplate.Instantiate<UI_WarMember>(_slots[warPos]);
}

void Territory::Clear() {
    // Only the markers go; the slots stay for the next war.
    for (const Ref<Object>& slot : _slots)
        slot->DestroyChildren();
}

ScrollList& Territory::scroll() const {
    return *object().Get<ScrollList>();
}

} // namespace Velmor::Tarrowind
