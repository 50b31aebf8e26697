/*
 * Plays sounds through SDL_mixer, whose handles all live in Audio::Device. Audio itself numbers
 * the voices, remembers the volumes and raises played, with or without a device. Music has one
 * stream, which a new track takes over; effects share a fixed set of channels, and their decoded
 * files are kept. Device stores the gain of each playing apart from that of its group, so a volume
 * change also reaches what already sounds.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <map>

namespace Engine {
namespace {

constexpr float silence = -80;

float GainOf(float decibels) {
    // -20 dB gives 0.1. At -80 the formula would still leave 0.0001, so silence is cut to exactly
    // 0.
    return decibels <= silence ? 0 : std::pow(10.f, decibels / 20);
}

int MixerVolume(float gain) {
    // The mixer's scale ends at 128: a gain of 0.5 gives 64, and gains above 1 are held at 128.
    return static_cast<int>(Saturate(gain) * MIX_MAX_VOLUME);
}

} // namespace

class Audio::Device {
public:
    static std::unique_ptr<Device> Open() {
        constexpr int rate = 44100;
        constexpr int bufferedSamples = 1024;
        if (Mix_OpenAudio(rate, MIX_DEFAULT_FORMAT, 2, bufferedSamples) != 0) {
            spdlog::info("Playing without sound: {}", Mix_GetError());
            return nullptr;
        }
        // Must match the size of _channels, which is indexed by mixer channel.
        Mix_AllocateChannels(channelCount);
        return std::make_unique<Device>();
    }

    ~Device() {
        // Music and chunks have to be freed while the mixer is open; left to the members' own
        // destructors, that would come after Mix_CloseAudio.
        _music.reset();
        _effects.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayMusic(const Sound& sound, Voice voice, bool loop, float gain) {
        // Freeing the former track also stops it, so a file that fails to load leaves silence.
        _music.reset(Mix_LoadMUS(sound.file.c_str()));
        _stream = {voice, gain};
        ApplyVolumes();
        if (_music)
            Mix_PlayMusic(_music.get(), loop ? -1 : 0);
    }

    /// Null for a file that cannot be decoded.
    Mix_Chunk* Decoded(const Sound& sound) {
        // Keyed by the sound's address, which must therefore stay the same. A failed file keeps
        // its null entry and is not read again.
        auto [effect, added] = _effects.try_emplace(&sound, nullptr, Mix_FreeChunk);
        if (added)
            effect->second.reset(Mix_LoadWAV(sound.file.c_str()));
        return effect->second.get();
    }

    void PlayEffect(const Sound& sound, Voice voice, bool loop, float gain) {
        Mix_Chunk* chunk = Decoded(sound);
        const int channel = Mix_GroupAvailable(-1);
        // With all channels busy or four copies sounding, the new effect is dropped and those
        // already playing go on.
        if (!chunk || channel < 0 || CopiesPlaying(chunk) >= mostCopies)
            return;
        _channels[channel] = {voice, gain};
        Mix_Volume(channel, MixerVolume(gain * _effectGain));
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    }

    void Stop(Voice voice) {
        if (_stream.voice == voice)
            _music.reset();
        for (int channel = 0; channel < channelCount; ++channel)
            if (_channels[channel].voice == voice)
                Mix_HaltChannel(channel);
    }

    void SetGain(AudioGroup group, float gain) {
        (group == AudioGroup::Music ? _musicGain : _effectGain) = gain;
        ApplyVolumes();
    }

private:
    static constexpr int channelCount = 32;
    /// An army that strikes at once would otherwise add up to a roar.
    static constexpr int mostCopies = 4;

    struct Playing {
        Voice voice = 0;
        float gain = 1;
    };

    static int CopiesPlaying(const Mix_Chunk* chunk) {
        int copies = 0;
        // A channel still reports its last chunk after it has ended, hence the test that it is
        // playing.
        for (int channel = 0; channel < channelCount; ++channel)
            copies += Mix_Playing(channel) && Mix_GetChunk(channel) == chunk;
        return copies;
    }

    void ApplyVolumes() const {
        Mix_VolumeMusic(MixerVolume(_stream.gain * _musicGain));
        for (int channel = 0; channel < channelCount; ++channel)
            Mix_Volume(channel, MixerVolume(_channels[channel].gain * _effectGain));
    }

    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _music{nullptr, Mix_FreeMusic};
    std::map<const Sound*, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> _effects;
    Playing _stream;
    std::array<Playing, channelCount> _channels;
    float _musicGain = 1;
    float _effectGain = 1;
};

Audio::Audio(bool openDevice) : _device(openDevice ? Device::Open() : nullptr) {}

Audio::~Audio() = default;

Audio::Voice Audio::Play(const Sound& sound, AudioGroup group, bool loop, float gain) {
    // Counting starts at 1, which leaves 0 free to mean no voice.
    const Voice voice = ++_lastVoice;
    if (_device && group == AudioGroup::Music)
        _device->PlayMusic(sound, voice, loop, gain);
    else if (_device)
        _device->PlayEffect(sound, voice, loop, gain);
    played.Raise(sound);
    return voice;
}

void Audio::Preload(const Sound& effect) {
    if (_device)
        _device->Decoded(effect);
}

void Audio::Stop(Voice voice) {
    // Unused channels hold voice 0, so a 0 passed on would match them.
    if (_device && voice != 0)
        _device->Stop(voice);
}

void Audio::SetVolume(AudioGroup group, float decibels) {
    _decibels[static_cast<size_t>(group)] = decibels;
    if (_device)
        _device->SetGain(group, GainOf(decibels));
}

} // namespace Engine
