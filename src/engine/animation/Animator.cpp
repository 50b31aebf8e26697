/*
 * Turns a state's clip and a running time, or a parameter, into the frame that a sprite target
 * shows. Play, Restart and SetController choose the clip, Update moves the time on, and Show
 * passes the result to the target. Show relies on its callers to have a clip, but copes with a
 * missing target.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace Engine {

REGISTER_COMPONENT(Animator);

void Parse(std::string_view text, Animator::Rule& value) {
    const size_t equals = text.find('=');
    // Without an equals sign this search starts at npos and finds nothing, so the one test below
    // covers both marks. "speed=1:Run" gives speed, 1 and Run.
    const size_t colon = text.find(':', equals);
    if (colon == std::string_view::npos)
        throw LoadError("a rule is written parameter=value:State");
    value.parameter = text.substr(0, equals);
    Parse(text.substr(equals + 1, colon - equals - 1), value.value);
    value.state = text.substr(colon + 1);
}

void Animator::Describe(Fields& fields) {
    fields.Add(FIELDS(speed, finished, _controller, _state, _when, _removeWhenDone, _unscaled));
}

void Animator::OnLoaded() {
    _target = object().TryGet<SpriteTarget>();
    if (_controller)
        Play(_state.empty() ? _controller->defaultState : _state);
}

bool Animator::HasState(std::string_view state) const {
    return _controller && _controller->State(state);
}

void Animator::Play(std::string_view state) {
    // A state that has run to its end still counts as playing, so it stays on its last frame.
    if (!_clip || _clip->name != state)
        Restart(state);
}

void Animator::Restart(std::string_view state) {
    if (const Clip* clip = _controller ? _controller->State(state) : nullptr) {
        _clip = clip;
        _time = 0;
        Show();
    }
}

void Animator::SetController(const Controller* controller) {
    if (std::exchange(_controller, controller) == controller)
        return;
    // With a null controller no clip is left, and the target keeps the frame it last showed.
    const Clip* former = std::exchange(_clip, nullptr);
    if (_controller)
        Restart(former && HasState(former->name) ? former->name : _controller->defaultState);
}

void Animator::SetParameter(std::string_view name, float value) {
    const auto known = std::ranges::find_if(_parameters, [&](const auto& entry) { return entry.first == name; });
    if (known == _parameters.end())
        _parameters.emplace_back(name, value);
    else
        known->second = value;

    // Rules are tried at every call, even if the value is unchanged, and need an exact match. When
    // several match, the last one with a known state stands.
    for (const Rule& rule : _when)
        if (rule.parameter == name && rule.value == value)
            Play(rule.state);
    if (_clip && _clip->parameter == name)
        Show();
}

float Animator::Parameter(std::string_view name) const {
    for (const auto& [key, value] : _parameters)
        if (key == name)
            return value;
    return 0;
}

void Animator::Update() {
    if (!_clip || _clip->frames.empty() || !_clip->parameter.empty())
        return;
    const float length = _clip->length();
    // Leaving here keeps finished from being raised again on later updates.
    if (!_clip->loop && _time >= length)
        return;

    _time += (_unscaled ? Time::unscaledDelta() : Time::delta()) * std::max(speed, 0.f);
    // A 0.5 s loop at 0.6 s goes on at 0.1 s, so the end test below is met only by states that do
    // not loop.
    if (_clip->loop && _time >= length)
        _time = std::fmod(_time, length);
    Show();

    if (_time >= length) {
        finished.Raise();
        if (_removeWhenDone)
            object().Destroy();
    }
}

void Animator::Show() {
    if (!_target)
        return;
    if (_clip->frames.empty())
        return _target->ShowFrame(nullptr, false);
    const auto last = static_cast<float>(_clip->frames.size() - 1);
    // With five frames, a parameter of 0.6 gives 2.4 and rounds to frame 2; 0.25 s at 10 fps gives
    // 2.5, cut to frame 2 below. Time at or past the end gets the last frame.
    const float frame =
        _clip->parameter.empty() ? _time * _clip->fps : std::round(Saturate(Parameter(_clip->parameter)) * last);
    _target->ShowFrame(_clip->frames[static_cast<size_t>(frame < last ? frame : last)], _clip->flip);
}

} // namespace Engine
