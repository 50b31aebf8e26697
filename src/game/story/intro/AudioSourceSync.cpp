#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Fields.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {
namespace {

/// Plays its object's audio source some time into a shot, and with `multiClip` a second sound after the first.
class AudioSourceSync final : public Component {
    static constexpr float pauseBetweenClips = 0.1f;

    void Describe(Fields& fields) override {
        fields.Add(FIELDS(_AudioSourceDelay, _clipLength, _clipNext, _multiClip));
    }

    void OnEnable() override { Run(DelaySound()); }

    Routine DelaySound() {
        const Ref<AudioSource> source = object().Get<AudioSource>();
        co_await Seconds(_AudioSourceDelay);
        source->Play();
        if (!_multiClip)
            co_return;
        co_await Seconds((_clipLength ? _clipLength->length : 0) + pauseBetweenClips);
        source->clip = _clipNext;
        source->Play();
    }

    float _AudioSourceDelay = 0;
    /// The clip whose length is waited for.
    const Sound* _clipLength = nullptr;
    const Sound* _clipNext = nullptr;
    bool _multiClip = false;
};

REGISTER_COMPONENT(AudioSourceSync);

} // namespace
} // namespace Velmor::Tarrowind
