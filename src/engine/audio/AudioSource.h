#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip at a time, and falls silent when it is disabled or destroyed.
class AudioSource final : public Component {
public:
    const Sound* clip = nullptr;
    AudioGroup group = AudioGroup::Sfx;
    bool loop = false;
    bool playOnEnable = false;
    /// Linear.
    float gain = 1;

    /// Starts `clip` from its beginning.
    void Play();
    void Stop();
    bool playing() const;
    /// Plays over whatever sounds, to its end. Null is silence.
    void PlayOneShot(const Sound* sound) const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Audio::Voice _voice = 0;
    Time::Instant _startTime;
};

} // namespace Engine
