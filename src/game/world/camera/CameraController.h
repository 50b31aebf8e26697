#pragma once

#include "game/world/camera/BuildingDrag.h"
#include "game/world/camera/CameraBounds.h"
#include "game/world/camera/Controls.h"

namespace Engine {
class Camera;
}

namespace Velmor::Tarrowind {

/// Pans and zooms the view, drags buildings and passes taps on. Disabled, it does none of that and stands still.
class CameraController final : public Component {
public:
    static Ref<CameraController> instanse() { return _instance; }

    /// Every tap, with its screen position, before any button hears of it.
    static inline Event<Vec2> ScreenClicked;

    /// Where the view is heading, and half of the height that it is to show. The camera eases towards both.
    Vec2 Target{0};
    float zoom = 5;
    Vec2 initialPosition{0};
    /// `Building::buildInstanse` may be dragged.
    bool isPlacingBuilding = false;

    /// The camera's present size over its largest: 1 when zoomed out, and less when zoomed in.
    float zoomScale() const;
    /// The corners of what is visible.
    Vec2 planDownLeft() const;
    Vec2 planTopRight() const;
    /// What will be visible once the camera has eased to where it is heading, within the bounds.
    Rect headingView() const;
    Vec2 CameraScreenPositionToWorldPosition(Vec2 position) const;
    /// The index of the campaign area under the pointer.
    std::optional<int> IsCameraAtCampaign() const;
    static bool IsScreenPointOverUI(Vec2 position);

    /// Puts the view at `initialPosition` at once.
    void Initialize();
    void AdjustBounds();
    /// Puts the camera where it is heading, at once.
    void Snap();

    void Describe(Fields& fields) override;

private:
    struct Pan {
        Vec2 root;
        Vec2 pointer;
        Vec2 unitsPerPixel;
    };
    struct Pinch {
        Vec2 onScreen;
        Vec2 inWorld;
        float zoom;
        float distance;
    };

    void OnCreate() override;
    void OnEnable() override { _inputs.Enable(); }
    void Start() override { Initialize(); }
    void Update() override;
    void OnDisable() override;

    void MoveStarted();
    void MoveCanceled();
    void ZoomStarted();
    void ZoomCanceled() { _pinch.reset(); }
    void FollowInput();
    void EaseCamera();
    /// `Target` and `zoom` kept within the bounds.
    std::pair<Vec2, float> Bounded() const;

    static inline Ref<CameraController> _instance;

    Ref<Camera> _camera;
    Controls _inputs;
    /// Freezes the view.
    bool _isWorldOpen = false;
    /// In frames.
    float _moveSmooth = 5;
    float _mouseZoomSpeed = 10;
    float _zoomSpeed = 5;
    float _zoomSmooth = 5;
    float _zoomMax = 10;
    float _zoomMin = 1;

    std::optional<Pan> _pan;
    std::optional<Pinch> _pinch;
    BuildingDrag _drag;
    /// The pointer jumps between the last touch before the focus was lost and the first one after.
    bool _firstTap = false;
};

} // namespace Velmor::Tarrowind
