/*
 * Shows one line of speech at a time over an object of the world. Show opens the bubble and stores
 * whom it belongs to, LateUpdate fits the frame to that character, and AutoClose, run as a routine
 * after Show, empties it again.
 */
#include "game/story/tutorial/UI_BubbleSpeech.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "game/world/camera/CameraController.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_BubbleSpeech);

namespace {

constexpr float secondsOpen = 2;

} // namespace

void UI_BubbleSpeech::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _buildingName, _MessageText, _buildingNameHeight, _buildingNameAspect));
}

void UI_BubbleSpeech::OnCreate() {
    _instance = this;
    _elements->SetActive(false);
}

void UI_BubbleSpeech::Show(Ref<Object> character, std::string message) {
    _elements->SetActive(true);
    _characterInstance = std::move(character);
    _MessageText->SetText(std::move(message));
}

Routine UI_BubbleSpeech::AutoClose() {
    co_await Seconds(secondsOpen);
    _elements->SetActive(false);
    // LateUpdate does nothing from here on until the next Show.
    _characterInstance = nullptr;
    _MessageText->SetText("");
}

void UI_BubbleSpeech::LateUpdate() {
    if (!_characterInstance)
        return;
    const float screenHeight = object().GetInParents<Canvas>()->size().y;
    const float zoomScale = CameraController::instanse()->zoomScale();
    // Before the first frame has been laid out there is nothing to follow the character on.
    if (screenHeight <= 0 || zoomScale <= 0)
        return;
    // With the defaults, a screen 1000 high and a zoom scale of 2 give a frame 30 high and 180
    // wide.
    const float height = _buildingNameHeight * screenHeight / zoomScale;
    _buildingName->SetSize({height * _buildingNameAspect, height});
    _buildingName->PlaceAtWorld(_characterInstance->worldPosition());
    _buildingName->object().position.y -= height / 2;
}

} // namespace Velmor::Tarrowind
