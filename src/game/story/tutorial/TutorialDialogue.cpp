/*
 * Shows one line at a time in the message box that other code shares. Callers queue in Say on
 * _speaking and isScreenFree, and the box's handler reports the tap through _pressed, which Say
 * watches.
 */
#include "game/story/tutorial/TutorialDialogue.h"

#include "engine/graphics/Sprite.h"
#include "engine/scene/Fields.h"
#include "game/common/MessageBox.h"
#include "game/common/Tutorial.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(TutorialDialogue);

namespace {

constexpr float backgroundAlpha = 0.5f;

} // namespace

void TutorialDialogue::Describe(Fields& fields) {
    fields.Add(FIELDS(_Builder, _Hero, _loadingScreen));
}

void TutorialDialogue::OnCreate() {
    tutorial().Builder = _Builder;
    tutorial().Hero = _Hero;
}

Routine TutorialDialogue::Say(Speaker speaker, std::string line) {
    // No wait lies between the end of this loop and the setting of _speaking, so of two waiting
    // lines just one gets through.
    while (_speaking || !isScreenFree())
        co_await NextFrame();

    _speaking = true;
    _pressed = false;
    while (!_pressed) {
        Open(speaker, line);
        // Also wakes when the box is gone without a tap on the line: with _pressed still false,
        // the loop opens it again.
        co_await Until([this] { return _pressed || !MessageBox::isActive(); });
    }
    closeMessage();
    _speaking = false;
}

void TutorialDialogue::closeMessage() {
    // Another box may have taken over by now, and it is left open.
    if (MessageBox::activeLayout() == MessageBox::speaker)
        MessageBox::HidePanel();
}

bool TutorialDialogue::isScreenFree() const {
    // A line that was tapped away is only hidden, so its layout stays the active one.
    return !_loadingScreen->active() && (!MessageBox::isActive() || MessageBox::activeLayout() == MessageBox::speaker);
}

void TutorialDialogue::Open(Speaker speaker, const std::string& line) {
    const auto pressed = [this](int layoutIndex, int) { _pressed = layoutIndex == MessageBox::speaker; };
    MessageBox::Open(MessageBox::speaker, backgroundAlpha, true, {this, pressed}, {line}, {},
                     {speaker == Speaker::Hero ? _Hero : _Builder});
}

} // namespace Velmor::Tarrowind
