/*
 * Switches the main screen's buttons off and on for the tutorial, and pops a single one in with a
 * sound while the rest may stay hidden.
 */
#include "game/story/tutorial/TutorialHud.h"

#include "engine/flow/Tweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "game/common/SoundManager.h"
#include "game/screens/home/UI_Main.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(TutorialHud);

namespace {

constexpr float presentSeconds = 0.5f;

} // namespace

void TutorialHud::Describe(Fields& fields) {
    fields.Add(FIELDS(GameplayPanel, StoreButton, StoreArrow, BattleButton, DefenceButton, _ObjectsToDisable));
}

void TutorialHud::ToggleButtons(bool state) {
    for (const Ref<Object>& button : _ObjectsToDisable)
        button->SetActive(state);
    SetActive(StoreButton, state);
    // Switching on leaves the defence button to the main screen, which decides whether it comes
    // back; switching off hides it regardless.
    if (state)
        UI_Main::instanse()->RestoreDefenseButton();
    else
        DefenceButton->SetActive(false);
}

void TutorialHud::Present(Object& button) {
    button.SetActive(true);
    button.scale = Vec2(0);
    // Grows from nothing to full size, and OutBack carries it slightly past 1 before it settles.
    tweens().Scale(button, 1, presentSeconds).SetEase(Ease::OutBack);
    SoundManager::PlaySound(SoundType::SpeachBubble);
}

} // namespace Velmor::Tarrowind
