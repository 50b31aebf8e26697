/*
 * Keeps the rows of a scroll list and switches the note for an empty one whenever the children
 * change.
 */
#include "game/screens/social/parts/RowList.h"

#include "engine/scene/Fields.h"
#include "engine/ui/ScrollList.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(RowList);

void RowList::Describe(Fields& fields) {
    fields.Add(FIELDS(_rowTemplate));
    fields.Optional(FIELDS(_emptyNote));
}

void RowList::OnChildrenChanged() {
    if (_emptyNote)
        _emptyNote->SetActive(object().children().empty());
}

void RowList::KeepNewest(size_t count) {
    // New rows are expected at the back, so the front one is the oldest. The loop ends because a
    // destroyed row leaves `children()`.
    while (object().children().size() > count)
        object().children().front()->Destroy();
}

void RowList::Clear() {
    if (object().children().empty())
        return;
    object().DestroyChildren();
    scroll().ScrollToStart();
}

ScrollList& RowList::scroll() const {
    return *object().Get<ScrollList>();
}

} // namespace Velmor::Tarrowind
