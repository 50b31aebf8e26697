#pragma once

#include "engine/scene/Template.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// A scroll list whose rows are all made from one template. Its children are the only record of them, so a destroyed
/// row is never met again.
class RowList final : public Component {
public:
    template <class Row>
    Row& Add() {
        return *_rowTemplate.Instantiate<Row>(&object());
    }

    /// The first row that matches, or null.
    template <class Row>
    Ref<Row> Find(auto matches) const {
        for (const Object* child : object().children())
            if (Row* row = child->TryGet<Row>(); matches(*row))
                return row;
        return nullptr;
    }

    template <class Row>
    Ref<Row> WithID(int64_t id) const {
        return Find<Row>([id](const Row& row) { return row.id() == id; });
    }

    /// Null when there are no rows.
    template <class Row>
    Ref<Row> last() const {
        return object().children().empty() ? nullptr : object().children().back()->Get<Row>();
    }

    /// Destroys the oldest rows until no more than `count` are left.
    void KeepNewest(size_t count);
    /// Also scrolls back to the start.
    void Clear();

    ScrollList& scroll() const;

    void Describe(Fields& fields) override;

private:
    void OnChildrenChanged() override;

    Template _rowTemplate;
    /// Shown while there are no rows.
    Ref<Object> _emptyNote;
};

} // namespace Velmor::Tarrowind
