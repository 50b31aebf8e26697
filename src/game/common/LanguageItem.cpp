/*
 * Fills one row of the language chooser from its id when the row is created, and passes a click on
 * to LanguageSwitch, which asks for confirmation. The row never updates its mark afterwards; it
 * need not, since a confirmed change restarts the game.
 */
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/AssetsBank.h"
#include "game/common/LanguageSwitch.h"

namespace Velmor::Tarrowind {

/// One entry of the language chooser. That of the current language is marked, and cannot be pressed.
class LanguageItem final : public Component {
public:
    void Describe(Fields& fields) override { fields.Add(FIELDS(_id, _button, _flag, _label, _mark)); }

private:
    void OnCreate() override {
        // A stored language that is no member matches no row, so every row can then be pressed.
        const bool chosen = _id == Language::language();
        _button->SetInteractable(!chosen);
        _button->SetSelected(chosen);
        _mark->SetActive(chosen);
        _flag->SetSprite(AssetsBank::GetLanguageIcon(_id));
        _label->SetText(Language::GetLanguageName(_id));
        _button->onClick.Subscribe(this, &LanguageItem::Clicked);
    }

    void Clicked() { LanguageSwitch::instanse()->Switch(_id); }

    LanguageID _id = LanguageID::english;
    Ref<Button> _button;
    Ref<Image> _flag;
    Ref<Text> _label;
    Ref<Object> _mark;
};

REGISTER_COMPONENT(LanguageItem);

} // namespace Velmor::Tarrowind
