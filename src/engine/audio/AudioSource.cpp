/*
 * Gives a component one voice of its own in Audio, which Play replaces and Stop gives up.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/Fields.h"

namespace Engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields.Add(FIELDS(clip, group, loop, playOnEnable, gain));
    fields.Action("Play", this, &AudioSource::Play);
    fields.Action("Stop", this, &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void AudioSource::Play() {
    Stop();
    if (!clip)
        return;
    _voice = Audio::current().Play(*clip, group, loop, gain);
    _startTime = Time::Now();
}

void AudioSource::Stop() {
    // Clearing the voice makes a second Stop harmless, as Audio ignores 0.
    Audio::current().Stop(std::exchange(_voice, 0));
}

bool AudioSource::playing() const {
    // Judged by the clock, not the mixer: a 2 s clip that does not loop counts as playing at 1.5 s
    // and no longer at 2 s, even without a device.
    return _voice != 0 && clip && (loop || Time::SecondsSince(_startTime) < clip->length);
}

void AudioSource::PlayOneShot(const Sound* sound) const {
    if (sound)
        Audio::current().Play(*sound, AudioGroup::Sfx, false, gain);
}

} // namespace Engine
