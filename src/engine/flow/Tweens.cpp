/*
 * Builds tweens as scheduler jobs and advances them each frame. A factory method passes `Make` a
 * `begin` function; the first step after the delay calls it to capture the starting value, and the
 * function it returns then receives the eased progress. The captured references to the target stay
 * usable because `Step` checks the target before it applies anything. `Path` is the exception: it
 * measures its route at once and installs its apply function directly.
 */
#include "engine/flow/Tweens.h"

#include "engine/core/Time.h"
#include "engine/flow/Scheduler.h"

#include <numbers>

namespace Engine {
namespace {

template <class Value>
std::function<Tween::Apply()> Towards(Value& value, Value to) {
    // The outer function is `begin`, the inner one applies. `from` is copied when `begin` runs, so
    // a delayed tween starts from the value of that moment.
    return [&value, to]() -> Tween::Apply {
        return [&value, from = value, to](float t) { value = glm::mix(from, to, t); };
    };
}

/// Walks a line of points by the share of its length.
class PathWalk {
public:
    PathWalk(Object& target, std::vector<Vec2> points, std::function<void(int)> onWaypoint)
        : _target(&target), _points(std::move(points)), _onWaypoint(std::move(onWaypoint)) {
        _points.insert(_points.begin(), target.worldPosition());
        // `_distances` runs parallel to `_points` and holds the way covered up to each. From (0,
        // 0) through (3, 4) and (3, 10) it is 0, 5, 11.
        for (size_t i = 1; i < _points.size(); ++i)
            _distances.push_back(_distances.back() + glm::distance(_points[i - 1], _points[i]));
    }

    float length() const { return _distances.back(); }

    /// A waypoint's callback may end the tween, after which no other is called.
    void Apply(float t, const Task& tween) {
        const float distance = t * length();
        size_t next = _passed;
        // Finds the first point still ahead. With distances 0, 5, 11 and t = 0.5 the distance is
        // 5.5, so `next` is 2 and the share 0.5 / 6. The start lies at 0 and is passed at once,
        // which keeps `next - 1` valid; `<=` also passes duplicate points, so they cause no
        // division by zero.
        while (next < _points.size() && _distances[next] <= distance)
            ++next;

        if (next == _points.size()) {
            _target->SetWorldPosition(_points.back());
        } else {
            const float share = (distance - _distances[next - 1]) / (_distances[next] - _distances[next - 1]);
            _target->SetWorldPosition(glm::mix(_points[next - 1], _points[next], share));
        }
        // A long frame can pass several points, and each gets its callback in order, after the
        // object has moved.
        for (; _passed < next && _target && tween.running(); ++_passed)
            if (_onWaypoint)
                _onWaypoint(static_cast<int>(_passed));
    }

private:
    Ref<Object> _target;
    std::vector<Vec2> _points;
    std::vector<float> _distances{0};
    std::function<void(int)> _onWaypoint;
    size_t _passed = 0;
};

} // namespace

Tween::Tween(const Tracked& target, float duration, std::function<Apply()> begin)
    : _target(target.lifeline()), _begin(std::move(begin)), _duration(duration) {}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Time before the start is negative. With a delay of 0.5 and steps of 0.3, the second step
    // reaches 0.1 and the tween starts that far in.
    _elapsed = -seconds;
    return *this;
}

Tween& Tween::Repeat(int count) {
    _loops = count;
    return *this;
}

Tween& Tween::Yoyo(int count) {
    _yoyo = true;
    return Repeat(count);
}

Tween& Tween::Unscaled() {
    _unscaled = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(const Tracked& target) {
    Scheduler::current().CancelIf([lifeline = target.lifeline()](const Job& job) {
        // `Tween` is final, so the exact type test makes the cast valid. The target is compared,
        // not the owner, so it does not matter which component made the tween.
        return typeid(job) == typeid(Tween) && static_cast<const Tween&>(job)._target == lifeline;
    });
}

void Tween::KillAll() {
    Scheduler::current().CancelIf([](const Job& job) { return typeid(job) == typeid(Tween); });
}

void Tween::Step() {
    if (!_target)
        return Cancel();
    _elapsed += _unscaled ? Time::unscaledDelta() : Time::delta();
    if (_elapsed < 0)
        return;
    if (!_apply)
        _apply = _begin();

    // With a duration of 2 and 3 loops, 5 seconds are 2.5 laps: lap 2 at t = 0.5. From 6 seconds
    // on it is complete, held on lap 2 at t = 1 however far the frame overshot. Without a duration
    // it completes in its first step, even when set to repeat forever. Odd yoyo laps run t
    // backwards, so two laps end where they began.
    const float laps = _duration > 0 ? _elapsed / _duration : 0;
    const bool complete = !(_duration > 0) || (_loops != forever && laps >= static_cast<float>(_loops));
    const int lap = complete ? _loops - 1 : static_cast<int>(laps);
    const float t = complete ? 1 : laps - static_cast<float>(lap);
    _apply(Evaluate(_ease, _yoyo && lap % 2 ? 1 - t : t));

    // Applying the value may have cancelled the tween, which then must not complete. Cancelling
    // before the callback lets the callback see it as ended.
    if (complete && running()) {
        Cancel();
        if (_onComplete && _target)
            _onComplete();
    }
}

Tween& Tweens::Make(const Tracked& target, float duration, std::function<Tween::Apply()> begin) {
    auto tween = std::make_unique<Tween>(target, duration, std::move(begin));
    // The scheduler ties the job to the component, while the tween watches its target itself;
    // losing either one ends it.
    return static_cast<Tween&>(Scheduler::current().Add(_owner, std::move(tween)));
}

Tween& Tweens::Value(float from, float to, float duration, std::function<void(float)> set) {
    return Make(_owner, duration, [=]() -> Tween::Apply { return [=](float t) { set(glm::mix(from, to, t)); }; });
}

Tween& Tweens::Move(Object& target, Vec2 to, float duration) {
    return Make(target, duration, Towards(target.position, to));
}

Tween& Tweens::MoveInWorld(Object& target, Vec2 to, float duration) {
    return Make(target, duration, [&target, to]() -> Tween::Apply {
        return
            [&target, from = target.worldPosition(), to](float t) { target.SetWorldPosition(glm::mix(from, to, t)); };
    });
}

Tween& Tweens::Scale(Object& target, Vec2 to, float duration) {
    return Make(target, duration, Towards(target.scale, to));
}

Tween& Tweens::Rotate(Object& target, float toDegrees, float duration) {
    return Make(target, duration, Towards(target.rotation, toDegrees));
}

Tween& Tweens::Punch(Object& target, Vec2 punch, float duration, int vibrato, float elasticity) {
    // Counts half waves: 10 a second over 0.5 seconds makes 5, and there is at least one.
    const float swings = std::max(1.f, static_cast<float>(vibrato) * duration);
    const auto begin = [=, &target]() -> Tween::Apply {
        return [=, &target, applied = Vec2(0)](float t) mutable {
            // The factor `1 - t` fades the swing to zero at the end, so the object returns to
            // rest.
            const float swing = std::sin(t * swings * std::numbers::pi_v<float>) * (1 - t);
            const Vec2 offset = punch * (swing < 0 ? swing * elasticity : swing);
            // Adds only the change since the last step, which leaves room for other movement of
            // the same object. If the offset goes from 5 to 3, the position moves by -2.
            target.position += offset - std::exchange(applied, offset);
        };
    };
    return Make(target, duration, begin).SetEase(Ease::Linear);
}

Tween& Tweens::Path(Object& target, std::vector<Vec2> points, float speed, std::function<void(int)> onWaypoint) {
    PathWalk walk(target, std::move(points), std::move(onWaypoint));
    Tween& tween = Make(target, speed > 0 ? walk.length() / speed : 0, {});
    // The callback loop needs a handle to the tween, which exists only once `Make` has returned.
    // With `_apply` already set, `Step` does not call the empty `begin`.
    tween._apply = [walk = std::move(walk), task = Task(tween)](float t) mutable { walk.Apply(t, task); };
    return tween.SetEase(Ease::Linear);
}

} // namespace Engine
