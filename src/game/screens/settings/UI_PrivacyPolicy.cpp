#include "game/screens/settings/UI_PrivacyPolicy.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Widget.h"
#include "game/common/SoundManager.h"
#include "game/common/UI_Animator.h"
#include "game/screens/home/HomeEvents.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_PrivacyPolicy);

void UI_PrivacyPolicy::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements));
    fields.Action("Close", this, &UI_PrivacyPolicy::Close);
}

void UI_PrivacyPolicy::OnCreate() {
    _instance = this;
    SetActive(_elements, false);
    // The policy is read over the main screen; a battle or a replay that takes the stage goes without it.
    homeEvents.armyCalledUp.Subscribe(this, [this] {
        if (_active)
            Hide();
    });
}

void UI_PrivacyPolicy::Start() {
    // Shaping so much text takes most of a frame, which nobody misses while the game loads.
    _elements->object().Get<Widget>()->LayOutNow();
}

void UI_PrivacyPolicy::Open() {
    object().BringToFront();
    _active = true;
    _elements->Open();
}

void UI_PrivacyPolicy::Close() {
    SoundManager::PlaySound(SoundType::UIClick);
    Hide();
}

void UI_PrivacyPolicy::Hide() {
    _active = false;
    _elements->Close();
}

} // namespace Velmor::Tarrowind
