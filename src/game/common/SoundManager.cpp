/*
 * Sends each cue to one of two audio sources on the same object, a looping one for music and one
 * for single effects. The static calls reach them through current, which OnCreate sets; until then
 * PlaySound and PlayGameMusic return at once. The volumes live in Settings, so they can be read
 * without a manager.
 */
#include "game/common/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "platform/Vibration.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(SoundManager);

namespace {

constexpr char musicKey[] = "music_volume";
constexpr char soundKey[] = "sound_volume";

Ref<SoundManager> current;

/// Null for a cue without a clip.
const Sound* ClipOf(SoundType type) {
    // Also remembers null for a cue without a file, so the disk is asked only once for each cue.
    static std::map<SoundType, const Sound*> clips;
    const auto [entry, isNew] = clips.try_emplace(type);
    if (isNew && exists(Assets::Path(fmt::format("sounds/{}.ogg", NameOf(type)))))
        entry->second = Sound::Load(NameOf(type));
    return entry->second;
}

void Vibrate(SoundType type) {
    switch (type) {
    case SoundType::UIClick: return Platform::Vibration::Pop();
    case SoundType::BuildingDestroy: return Platform::Vibration::Peek();
    case SoundType::SylvaDeath:
    case SoundType::UnitDeath:
    case SoundType::ErrorSound: return Platform::Vibration::Nope();
    default: return;
    }
}

void SetVolume(AudioGroup group, const char* key, float decibels) {
    Settings::SetFloat(key, decibels);
    Audio::current().SetVolume(group, decibels);
}

} // namespace

Ref<SoundManager> SoundManager::instanse() {
    return current;
}

void SoundManager::OnCreate() {
    current = this;
    _musicSource = object().Add<AudioSource>();
    _musicSource->group = AudioGroup::Music;
    _musicSource->loop = true;
    _soundSource = object().Add<AudioSource>();
    // Stores the same values again, but is needed to bring the audio groups to the stored volumes.
    SetMusicVolume(musicVolume());
    SetSoundSfxVolume(soundSfxVolume());
}

void SoundManager::PlaySound(SoundType soundType) {
    // Without a manager the clip is not even looked up, so nothing is loaded for a cue that cannot
    // sound.
    const Sound* clip = current ? ClipOf(soundType) : nullptr;
    if (!clip)
        return;
    if (soundType == SoundType::GameMusic || soundType == SoundType::BattleMusic)
        PlayGameMusic(clip);
    else
        current->_soundSource->PlayOneShot(clip);
    // Reached only if a clip was found: a cue without one does not vibrate either.
    Vibrate(soundType);
}

void SoundManager::PlayGameMusic(const Sound* clip) {
    if (!current || !clip)
        return;
    current->_musicSource->Stop();
    current->_musicSource->clip = clip;
    current->_musicSource->Play();
}

float SoundManager::musicVolume() {
    return Settings::GetFloat(musicKey);
}

float SoundManager::soundSfxVolume() {
    return Settings::GetFloat(soundKey);
}

void SoundManager::SetMusicVolume(float decibels) {
    SetVolume(AudioGroup::Music, musicKey, decibels);
}

void SoundManager::SetSoundSfxVolume(float decibels) {
    SetVolume(AudioGroup::Sfx, soundKey, decibels);
}

} // namespace Velmor::Tarrowind
