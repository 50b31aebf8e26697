/*
 * Shows and hides the language panel and carries out a choice made by a LanguageItem, which finds
 * the panel through `instanse`.
 */
#include "game/common/LanguageSwitch.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "game/common/MessageBox.h"
#include "game/common/Player.h"
#include "game/common/SoundManager.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(LanguageSwitch);

namespace {
Ref<LanguageSwitch> current;
}

Ref<LanguageSwitch> LanguageSwitch::instanse() {
    return current;
}

void LanguageSwitch::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _closeButton));
}

void LanguageSwitch::OnCreate() {
    current = this;
    // Hides the elements rather than this object, so the component itself stays active while the
    // panel is closed.
    _elements->SetActive(false);
}

void LanguageSwitch::Start() {
    _closeButton->onClick.Subscribe(this, &LanguageSwitch::Close);
}

void LanguageSwitch::Open() {
    _active = true;
    object().BringToFront();
    _elements->SetActive(true);
}

void LanguageSwitch::Close() {
    SoundManager::PlaySound(SoundType::UIClick);
    _active = false;
    _elements->SetActive(false);
}

void LanguageSwitch::Switch(LanguageID id) {
    const std::string name = Language::GetLanguageName(id);
    // Nothing changes until the player confirms. The choice then goes to the settings only, where
    // Language::Load reads it; the running game keeps its language up to the restart.
    MessageBox::Ask(this, text("Change language to " + name + "?", "زبان به " + name + " تغییر کند؟"), [id] {
        Settings::SetInt(Language::language_key, static_cast<int>(id));
        Player::RestartGame();
    });
}

} // namespace Velmor::Tarrowind
