#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class UnitStat;

/// The card of one kind of unit, which takes the army screen's place while it is open.
class UI_UnitInfo final : public Component {
public:
    static Ref<UI_UnitInfo> instance() { return _instance; }

    void OpenUnitInfo(Data::UnitID id);
    void Close();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { _instance = this; }

    static inline Ref<UI_UnitInfo> _instance;

    Ref<Object> _elements;
    Ref<Image> _unitIcon;
    Ref<Text> _titleText;
    Ref<Text> _description;
    std::vector<Ref<UnitStat>> _stats;
};

} // namespace Velmor::Tarrowind
