/*
 * Turns presses, pinches and the mouse wheel into a wanted centre and half height, and eases the
 * camera towards them. Gesture handlers record how a gesture began; Update compares the current
 * pointer or fingers with that record, limits the result to the home grid's bounds and then moves
 * the camera. A press becomes either a building drag or a pan, and a pinch replaces a pan. The
 * build grid must exist before Start, since the limits are read from it.
 */
#include "game/world/camera/CameraController.h"

#include "engine/graphics/Display.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Interface.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/ScrollList.h"
#include "engine/world/Camera.h"
#include "game/common/Tutorial.h"
#include "game/world/OpenScreens.h"
#include "game/world/campaign/CampaignManager.h"
#include "game/world/grid/BuildGrid.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(CameraController);

namespace {

constexpr float sizeTolerance = 0.01f;
constexpr float positionTolerance = 0.001f;

bool WorldTakesInput() {
    using enum Screen;
    return OpenScreens::AnyOpen({main, battle, pveAttack, pveDefense, warLayout, scout}) &&
           !OpenScreens::AnyOpen({chat, settings, upgrade, info});
}

bool IsOverDraggable(Vec2 pointer) {
    return std::ranges::any_of(Interface::Raycast(pointer), [](const Ref<Object>& hit) {
        return hit->GetInParents<ScrollList>() || hit->GetInParents<PointerArea>();
    });
}

/// As a share of the screen.
float DistanceOfTouches() {
    // Each axis is divided by its own screen length, so fingers half a width apart measure 0.5 at
    // any resolution.
    return glm::length((Controls::TouchPosition0() - Controls::TouchPosition1()) / Display::size());
}

/// What is left of a gap after one frame of a critically damped spring that starts from rest.
float SpringRemainder(float smoothingFrames) {
    // The argument must be above 0. With 5, k is 0.4 and the result is 1.4 / 1.49, so about 94% of
    // the gap is left after a frame.
    const float k = 2 / smoothingFrames;
    return (1 + k) / (1 + k + 0.48f * k * k + 0.235f * k * k * k);
}

} // namespace

void CameraController::Describe(Fields& fields) {
    fields.Add(FIELDS(zoom, initialPosition, _isWorldOpen, _moveSmooth, _mouseZoomSpeed, _zoomSpeed, _zoomSmooth,
                      _zoomMax, _zoomMin));
}

void CameraController::OnCreate() {
    _instance = this;
    _camera = object().Ensure<Camera>();

    _inputs.Move.started.Subscribe(this, &CameraController::MoveStarted);
    _inputs.Move.canceled.Subscribe(this, &CameraController::MoveCanceled);
    _inputs.TouchZoom.started.Subscribe(this, &CameraController::ZoomStarted);
    _inputs.TouchZoom.canceled.Subscribe(this, &CameraController::ZoomCanceled);
    _inputs.PointerClick.Subscribe(this, [] { ScreenClicked.Raise(Controls::PointerPosition()); });
    Input::current().focusChanged.Subscribe(this, [this](bool focused) { _firstTap |= !focused; });
}

void CameraController::OnDisable() {
    // With the events off, no release would arrive to end a gesture, so all three are dropped
    // here.
    _inputs.Disable();
    _pan.reset();
    _pinch.reset();
    _drag = {};
}

float CameraController::zoomScale() const {
    return _camera->size / _zoomMax;
}

Vec2 CameraController::planDownLeft() const {
    return _camera->ScreenToWorld({0, Display::size().y});
}

Vec2 CameraController::planTopRight() const {
    return _camera->ScreenToWorld({Display::size().x, 0});
}

Rect CameraController::headingView() const {
    const auto [centre, halfHeight] = Bounded();
    const Vec2 half = halfHeight * Vec2(_camera->aspect(), 1);
    return {centre - half, centre + half};
}

Vec2 CameraController::CameraScreenPositionToWorldPosition(Vec2 position) const {
    return _camera->ScreenToWorld(position);
}

std::optional<int> CameraController::IsCameraAtCampaign() const {
    return CampaignManager::Instance()->AreaAt(_camera->ScreenToWorld(Controls::PointerPosition()));
}

bool CameraController::IsScreenPointOverUI(Vec2 position) {
    return Interface::Covers(position);
}

void CameraController::Initialize() {
    _pan.reset();
    _pinch.reset();
    Target = initialPosition;
    Snap();
}

void CameraController::Snap() {
    AdjustBounds();
    object().position = Target;
    _camera->size = zoom;
}

std::pair<Vec2, float> CameraController::Bounded() const {
    const BuildGrid& grid = *BuildGrid::instanse();
    const Vec2 origin = grid.object().position;
    // The bounds come after the clamp and may push the zoom below _zoomMin. The centre is then
    // limited with this zoom, not the wanted one.
    const float limited = grid.cameraBounds.LimitZoom(std::clamp(zoom, _zoomMin, _zoomMax), _camera->aspect());
    return {origin + grid.cameraBounds.LimitCentre(Target - origin, limited, _camera->aspect()), limited};
}

void CameraController::AdjustBounds() {
    std::tie(Target, zoom) = Bounded();
}

void CameraController::MoveStarted() {
    const Vec2 pointer = Controls::PointerPosition();
    if (_pinch || !WorldTakesInput() || tutorial().stopCameratillTaps)
        return;
    if (OpenScreens::IsOpen(Screen::warLayout) ? IsScreenPointOverUI(pointer) : IsOverDraggable(pointer))
        return;
    if (_drag.Begin(_camera->ScreenToWorld(pointer), isPlacingBuilding))
        return;

    // The view is twice the size high: at size 5 on 1000 pixels, a pixel is 0.01 units. After a
    // loss of focus the factor is 0, so this one press holds the view still.
    const float unitsPerPixel = std::exchange(_firstTap, false) ? 0 : 2 * _camera->size / Display::size().y;
    _pan = Pan{Target, pointer, {unitsPerPixel, -unitsPerPixel}};
}

void CameraController::MoveCanceled() {
    _pan.reset();
    _drag.End();
}

void CameraController::ZoomStarted() {
    if (!WorldTakesInput())
        return;
    const Vec2 midpoint = (Controls::TouchPosition0() + Controls::TouchPosition1()) / 2.f;
    _pinch = Pinch{midpoint, _camera->ScreenToWorld(midpoint), zoom, DistanceOfTouches()};
    _pan.reset();
}

void CameraController::Update() {
    if (_isWorldOpen)
        return;
    // Input may push the target and zoom out of range, so they are limited before the camera
    // eases. The drag comes last, to use the camera's new position.
    FollowInput();
    AdjustBounds();
    EaseCamera();
    _drag.Follow(_camera->ScreenToWorld(Controls::PointerPosition()));
}

void CameraController::FollowInput() {
    const Vec2 pointer = Controls::PointerPosition();
    const float scroll = Controls::MouseScroll();
    if (scroll != 0 && WorldTakesInput() && !IsScreenPointOverUI(pointer))
        zoom -= glm::sign(scroll) * _mouseZoomSpeed * Time::delta();

    if (_pinch) {
        // Fingers spreading from 0.2 to 0.6 at zoom 5 give 5 - 0.4 * 5 = 3, which is closer in.
        zoom = _pinch->zoom - (DistanceOfTouches() - _pinch->distance) * _zoomSpeed;
        // The offset is taken anew each frame because it changes while the size eases; this steers
        // the world point grabbed at the start back under the same pixel.
        const Vec2 fromCentre = _camera->ScreenToWorld(_pinch->onScreen) - object().position;
        Target = _pinch->inWorld - fromCentre;
    } else if (_pan) {
        // Measuring from the start of the pan, not from the last frame, keeps limited targets from
        // adding up to an offset.
        Target = _pan->root - (pointer - _pan->pointer) * _pan->unitsPerPixel;
    }
}

void CameraController::EaseCamera() {
    float& size = _camera->size;
    // Saturate keeps a long frame from overshooting: 0.3 seconds times 5 is capped at 1.
    size = std::abs(size - zoom) < sizeTolerance ? zoom : glm::mix(size, zoom, Saturate(_zoomSmooth * Time::delta()));

    const Vec2 gap = object().position - Target;
    object().position = glm::length(gap) < positionTolerance ? Target : Target + gap * SpringRemainder(_moveSmooth);
}

} // namespace Velmor::Tarrowind
