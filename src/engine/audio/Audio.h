#pragma once

#include "engine/audio/Sound.h"
#include "engine/core/Event.h"

#include <boost/describe/enum.hpp>

#include <array>

namespace Engine {

enum class AudioGroup { Music, Sfx };
BOOST_DESCRIBE_ENUM(AudioGroup, Music, Sfx)

/// The mixer: one stream of music and overlapping effects. Without an audio device it is silent and all else works.
class Audio {
public:
    /// Names one playing of a sound; 0 names none.
    using Voice = uint32_t;

    static Audio& current();

    explicit Audio(bool openDevice);
    ~Audio();

    /// In the music group it replaces what plays there. `gain` is linear.
    Voice Play(const Sound& sound, AudioGroup group = AudioGroup::Sfx, bool loop = false, float gain = 1);
    void Stop(Voice voice);
    /// Decodes an effect now, in place of when it is first played.
    void Preload(const Sound& effect);

    /// Decibels: 0 is full, -80 silent.
    void SetVolume(AudioGroup group, float decibels);
    float volume(AudioGroup group) const { return _decibels[static_cast<size_t>(group)]; }

    Event<const Sound&> played;

private:
    class Device;

    std::unique_ptr<Device> _device;
    std::array<float, 2> _decibels{};
    Voice _lastVoice = 0;
};

} // namespace Engine
