#pragma once

#include "engine/flow/Ease.h"
#include "engine/scene/Object.h"

namespace Engine {

/// Moves a value along an easing curve. It ends with its owner or its target, and completes only if it ran to its end.
/// Set it up in the expression that makes it; keep a `Task` to cancel it later.
class Tween final : public Job {
public:
    static constexpr int forever = -1;

    /// `begin` runs at the first step, after the delay, and answers what applies the eased progress from then on.
    using Apply = std::function<void(float)>;
    Tween(const Tracked& target, float duration, std::function<Apply()> begin);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// Plays `count` times in all.
    Tween& Repeat(int count);
    /// Plays `count` times in all, every second one backwards.
    Tween& Yoyo(int count);
    /// Runs in real time, whatever the time scale.
    Tween& Unscaled();
    Tween& OnComplete(std::function<void()> callback);

    /// Stops the tweens of this object or component where they are.
    static void Kill(const Tracked& target);
    static void KillAll();

private:
    friend class Tweens;

    void Step() override;

    Lifeline _target;
    std::function<Apply()> _begin;
    Apply _apply;
    std::function<void()> _onComplete;
    float _duration;
    float _elapsed = 0;
    int _loops = 1;
    Ease _ease = defaultEase;
    bool _yoyo = false;
    bool _unscaled = false;
};

/// Makes the tweens of one component: `tweens().Move(object(), goal, 0.5f).SetEase(Ease::OutBack)`.
/// They update in creation order, and start from the value that they find at their first step.
class Tweens {
public:
    explicit Tweens(Component& owner) : _owner(owner) {}

    /// The target is the owner.
    Tween& Value(float from, float to, float duration, std::function<void(float)> set);
    /// To a local position.
    Tween& Move(Object& target, Vec2 to, float duration);
    Tween& MoveInWorld(Object& target, Vec2 to, float duration);
    Tween& Scale(Object& target, Vec2 to, float duration);
    Tween& Scale(Object& target, float to, float duration) { return Scale(target, Vec2(to), duration); }
    Tween& Rotate(Object& target, float toDegrees, float duration);

    /// Anything with `alpha()` and `SetAlpha`.
    template <class T>
    Tween& Fade(T& target, float to, float duration) {
        return Make(target, duration, [&target, to]() -> Tween::Apply {
            return [&target, from = target.alpha(), to](float t) { target.SetAlpha(glm::mix(from, to, t)); };
        });
    }

    /// Knocks the object by `punch` and lets it swing back, `vibrato` times a second; `elasticity` is how far it swings
    /// past its rest. The offset is additive, so overlapping punches leave no drift.
    Tween& Punch(Object& target, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);

    /// Walks from the object's present world position through `points`, linearly, at `speed` units a second.
    /// `onWaypoint(i)` is called on setting out for `points[i]`, and with `points.size()` on arrival: so the start is
    /// waypoint 0. A path without length completes next frame.
    Tween& Path(Object& target, std::vector<Vec2> points, float speed, std::function<void(int)> onWaypoint = {});

private:
    Tween& Make(const Tracked& target, float duration, std::function<Tween::Apply()> begin);

    Component& _owner;
};

} // namespace Engine
