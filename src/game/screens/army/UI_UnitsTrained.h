#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The army tab's item for the ready units of one kind.
class UI_UnitsTrained final : public Component {
public:
    Data::UnitID id() const { return _id; }

    void Initialize(Data::UnitID id);
    void Add(int64_t databaseID);
    /// An edit begins and ends with nothing marked.
    void ShowEditing(bool editing);
    /// Dismisses the units that are marked.
    void Remove();

    void Describe(Fields& fields) override;

private:
    void RemoveUnit();
    void updateText();

    Ref<Image> _icon;
    Ref<Text> _haveText;
    Ref<Object> _removeUnit;

    Data::UnitID _id{};
    /// Database ids.
    std::vector<int64_t> _units;
    int _selectedCount = 0;
};

} // namespace Velmor::Tarrowind
