#pragma once

#include "game/common/Prelude.h"
#include "game/world/walkers/Direction.h"

namespace Engine {
class Animator;
}

namespace Velmor::Tarrowind {

/// A figure that faces one of eight ways and walks the paths of the home grid. All positions are in the world.
class Walker : public Component {
public:
    /// Keeps those who share a cell from standing on one point.
    Vec2 positionOffset{0};
    Vec2 positionTarget{0};
    bool moving = false;
    bool attack = false;

    Vec2 position() const { return object().worldPosition(); }
    Vec2 targetPosition() const { return positionTarget + positionOffset; }
    /// False while the figure is indoors.
    bool shown() const { return _baseTransform->activeSelf(); }
    Animator& animator() const { return *_animator; }

    /// Plays the state that suits what the figure does, turned towards `target`.
    virtual void SetLookDirection(Vec2 target, bool isJump = false);
    virtual std::string_view GetAnimationStatePrefix(bool isJump) const = 0;
    void PlayAnimationBasedOnDirection(Direction direction, std::string_view statePrefix);
    /// The start of a walk is waypoint 0.
    virtual void WayPointReached(int waypoint);
    static std::vector<Vec2> MakePath(Vec2 target) { return {target}; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

    static std::string StateName(std::string_view prefix, Direction direction);
    /// The path-finder's way between the cells of two points.
    static std::vector<Vec2> PathBetween(Vec2 from, Vec2 to);

    void DrawOffset();
    void Show(bool shown) { _baseTransform->SetActive(shown); }
    /// Aims at the command center or, without one, at where it was last seen.
    void SetCurrentTownHallPos();

    /// Replaces the walk in progress. `moving` is set until the arrival.
    void Walk(std::vector<Vec2> path, float speed, std::function<void()> arrived);
    void StopWalk() { _tween.Cancel(); }
    bool isLeadingTo(int waypoint) const { return waypoint >= 0 && waypoint < std::ssize(_pos); }

    /// A walker has one step pending at most.
    void ScheduleStep(float seconds, std::function<void()> step);
    void CancelStep() { _nextStep.Cancel(); }
    /// Stops the walk and drops the pending step.
    void Halt();

    Ref<Object> _baseTransform;
    /// In battle it is shown in place of the figure while that moves.
    Ref<Object> _moveEffect;

private:
    Ref<Animator> _animator;
    Vec2 _townHallPos{0};
    std::vector<Vec2> _pos;
    Task _tween;
    Task _nextStep;
};

} // namespace Velmor::Tarrowind
