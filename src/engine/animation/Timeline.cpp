/*
 * Runs cues in order of their start against scaled time. OnLoaded gathers and sorts them, Play
 * rewinds them, and RunTo begins those that are due and advances those already begun. _nextCue
 * divides the list into begun and waiting cues, so the order must not change after loading.
 */
#include "engine/animation/Timeline.h"

#include "engine/animation/Cue.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace Engine {

REGISTER_COMPONENT(Timeline);

void Timeline::Describe(Fields& fields) {
    fields.Add(FIELDS(finished, _duration, _playOnEnable));
    fields.Action("Play", this, &Timeline::Play);
    fields.Action("Pause", this, &Timeline::Pause);
    fields.Action("Resume", this, &Timeline::Resume);
}

void Timeline::OnLoaded() {
    _cues = object().GetAllInChildren<Cue>();
    // Leaves the cues of a nested timeline to that timeline.
    std::erase_if(_cues, [this](const Ref<Cue>& cue) { return cue->object().GetInParents<Timeline>() != this; });
    // Stable, so cues with the same start begin in the order they were found.
    std::ranges::stable_sort(_cues, {}, [](const Ref<Cue>& cue) { return cue->start(); });
    for (const Ref<Cue>& cue : _cues)
        _duration = std::max(_duration, cue->end());
}

void Timeline::OnEnable() {
    if (_playOnEnable)
        Play();
}

void Timeline::Play() {
    _time = 0;
    _nextCue = 0;
    _playing = true;
    _ended = false;
    // All are rewound before one begins; otherwise a later Activate could hide a target that an
    // earlier cue had just shown.
    for (const Ref<Cue>& cue : _cues)
        cue->Rewind();
    RunTo(0);
}

void Timeline::Update() {
    if (!_playing)
        return;
    // Capped so that the last step lands exactly on the duration.
    RunTo(std::min(_time + Time::delta(), _duration));
    if (_playing && running() && _time >= _duration) {
        _playing = false;
        _ended = true;
        finished.Raise();
    }
}

void Timeline::RunTo(float goal) {
    const auto moveTo = [this](float time) {
        _time = time;
        for (size_t i = 0; i < _nextCue && alive(); ++i)
            _cues[i]->Advance(time);
    };

    // Time stops at each cue on the way, so that one which pauses or ends the timeline holds back all later ones.
    while (_nextCue < _cues.size() && _cues[_nextCue]->start() <= goal) {
        // The index moves on before Begin, so a cue that pauses the timeline is not begun again on
        // Resume.
        Cue& cue = *_cues[_nextCue++];
        moveTo(cue.start());
        Guard(typeid(cue), [&] { cue.Begin(); });
        if (!_playing || !running())
            return;
    }
    moveTo(goal);
}

} // namespace Engine
