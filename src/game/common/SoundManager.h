#pragma once

#include "game/common/Prelude.h"
#include "game/common/SoundType.h"

namespace Engine {
class AudioSource;
}

namespace Velmor::Tarrowind {

/// Plays the cues of the game scene and keeps the two volumes. Outside that scene the cues are silent.
class SoundManager final : public Component {
public:
    using SoundType = Tarrowind::SoundType;

    static Ref<SoundManager> instanse();

    /// The two kinds of music loop and replace each other; any other cue plays once, and some vibrate as well.
    static void PlaySound(SoundType soundType);
    static void PlayGameMusic(const Sound* clip);
    /// Does nothing: music is started by its cue.
    static void PlayBattleMusic() {}

    /// Decibels: 0 is full and -80 silent. Setting one stores it.
    static float musicVolume();
    static float soundSfxVolume();
    static void SetMusicVolume(float decibels);
    static void SetSoundSfxVolume(float decibels);

private:
    void OnCreate() override;

    Ref<AudioSource> _musicSource;
    Ref<AudioSource> _soundSource;
};

} // namespace Velmor::Tarrowind
