#pragma once

#include "engine/scene/Object.h"

namespace Engine {

class Cue;

/// Plays the cues among its children against scaled time, from the start whenever it is activated.
///
///     <Timeline duration="6">
///       <Activate target="Monster" at="1" for="4"/>
///       <Move target="Monster" at="1" for="2" to="3 0" ease="OutQuad"/>
///       <PlayState target="Monster" at="3" state="Attack"/>
///       <Pause at="4"/>
///       <Call at="6" action="Tutorial.Done"/>
///     </Timeline>
class Timeline final : public Component {
public:
    Event<> finished;

    void Play();
    void Pause() { _playing = false; }
    void Resume() { _playing = !_ended; }
    bool playing() const { return _playing; }
    float time() const { return _time; }
    float duration() const { return _duration; }

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;
    void OnEnable() override;
    void Update() override;

    void RunTo(float goal);

    std::vector<Ref<Cue>> _cues;
    /// At least the end of the last cue.
    float _duration = 0;
    bool _playOnEnable = true;
    float _time = 0;
    size_t _nextCue = 0;
    bool _playing = false;
    bool _ended = false;
};

} // namespace Engine
