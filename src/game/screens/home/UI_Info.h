#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The pop-up that describes a building, a unit or a spell.
class UI_Info final : public Component {
public:
    static Ref<UI_Info> instanse() { return _instance; }

    bool isActive() const { return _active; }
    void OpenBuildingInfo(Data::BuildingID id, int level);
    void OpenUnitInfo(Data::UnitID id);
    void OpenSpellInfo(Data::SpellID id);
    void Close();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    /// Without an icon or a description, the last one stays.
    void Open(const Sprite* icon, std::string_view title, std::optional<std::string_view> description);

    static inline Ref<UI_Info> _instance;

    Ref<Object> _elements;
    Ref<Text> _titleText;
    Ref<Text> _descriptionText;
    Ref<Image> _icon;
    bool _active = false;
};

} // namespace Velmor::Tarrowind
