#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The shop's item for one kind of building, or for one variant of an ornament.
class UI_Building final : public Component {
public:
    Data::BuildingID id{};
    /// The variant.
    int level = 1;

    /// The item is grey while this is not interactable.
    Button& button() const { return *_button; }
    /// A tap on the item hides it.
    Object& tutorialArrow() const { return *_tutorialArrow; }

    void Initialize(bool haveWorker);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { _isClicked = false; }

    void Clicked();
    void Info();
    /// Answers whether the player can pay it.
    bool ShowPrice(Data::ServerBuilding& row, int have);

    Ref<Button> _button;
    Ref<Image> _icon;
    Ref<Image> _resourceIcon;
    Ref<Text> _titleText;
    Ref<Text> _resourceText;
    Ref<Text> _timeText;
    Ref<Text> _countText;
    Ref<Object> _tutorialArrow;
    Ref<Object> _highlight;
    /// It takes one tap each time that it is shown.
    bool _isClicked = false;
};

} // namespace Velmor::Tarrowind
