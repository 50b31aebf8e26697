#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The spell screen's item for one spell.
class UI_SpellItem final : public Component {
public:
    Data::SpellID id{};

    void Initialize(const Data::ServerSpell& spell);
    void Sync();
    /// What the brewed spells of its kind take up in the lab.
    int housing() const { return _count * _housingUnit; }

    void Describe(Fields& fields) override;

private:
    void Clicked();
    void Info();

    Ref<Button> _button;
    Ref<Image> _icon;
    Ref<Image> _resourceIcon;
    Ref<Text> _titleText;
    Ref<Text> _resourceText;
    Ref<Text> _countText;
    Ref<Text> _housingText;

    int _count = 0;
    int _housingUnit = 1;
};

} // namespace Velmor::Tarrowind
