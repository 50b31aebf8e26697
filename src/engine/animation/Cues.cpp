/*
 * Holds the life cycle that timeline cues share and the cues themselves. A Timeline calls Rewind
 * on its cues, Begin when a cue's start is reached and Advance as time goes on; Cue turns these
 * into hooks and a progress from 0 to 1. Blend does the easing for movement, scale, rotation, zoom
 * and fading, and leaves its subclasses to read and write the value.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Cue.h"
#include "engine/animation/Timeline.h"
#include "engine/audio/Audio.h"
#include "engine/flow/Ease.h"
#include "engine/scene/Fields.h"
#include "engine/world/Camera.h"

namespace Engine {

void Cue::Describe(Fields& fields) {
    fields.Add(FIELDS(_at, _for));
}

void Cue::Rewind() {
    _underway = false;
    OnRewind();
}

void Cue::Begin() {
    _underway = true;
    OnBegin();
    // Gives a cue with a span its progress of 0, and completes one without a span at once.
    Advance(_at);
}

void Cue::Advance(float time) {
    if (!_underway)
        return;
    // For a cue at 1 for 4, time 2 gives 0.25 and time 5.3 gives 1, after which further calls
    // return early. The division is reached only before the end, so a zero span does not divide.
    _underway = time < end();
    OnProgress(_underway ? (time - _at) / _for : 1);
}

namespace {

template <class T>
class TargetedCue : public Cue {
public:
    void Describe(Fields& fields) override {
        Cue::Describe(fields);
        fields.Add(FIELDS(_target));
    }

protected:
    Ref<T> _target;
};

/// Shows its target for its span, or for good when it has none. Until then the target is hidden.
class Activate final : public TargetedCue<Object> {
    void OnRewind() override { Set(false); }
    void OnBegin() override { Set(true); }
    void OnProgress(float t) override {
        // Without a span, progress is 1 as soon as the cue begins; comparing end with start keeps
        // the target shown then.
        if (t == 1 && end() > start())
            Set(false);
    }

    void Set(bool active) {
        if (_target)
            _target->SetActive(active);
    }
};

class Deactivate final : public TargetedCue<Object> {
    void OnBegin() override { _target->SetActive(false); }
};

/// Eases one value of its target `to` another, `from` a given one or the one that it finds.
template <class T, class Value>
class Blend : public TargetedCue<T> {
public:
    void Describe(Fields& fields) override {
        TargetedCue<T>::Describe(fields);
        fields.Add(FIELDS(_from, _to, _ease));
    }

private:
    virtual Value Get(T& target) const = 0;
    virtual void Set(T& target, Value value) const = 0;

    // Read when the cue begins, not at the rewind, so a cue without from goes on from wherever
    // earlier cues left the value.
    void OnBegin() override { _origin = _from ? *_from : Get(*this->_target); }
    void OnProgress(float t) override {
        // Halfway through a linear ease from 1 to 3 this sets 2. A target that is gone by now is
        // skipped.
        if (this->_target)
            Set(*this->_target, glm::mix(_origin, _to, Evaluate(_ease, t)));
    }

    std::optional<Value> _from;
    Value _to{};
    Value _origin{};
    Ease _ease = Ease::Linear;
};

// The member pointer is part of the type. Without it Move and Scale, both a Vec2 of an Object,
// would be one type and could not be registered apart.
template <class T, class Value, Value T::*member>
class BlendMember final : public Blend<T, Value> {
    Value Get(T& target) const override { return target.*member; }
    void Set(T& target, Value value) const override { target.*member = value; }
};

using Move = BlendMember<Object, Vec2, &Object::position>;
using Scale = BlendMember<Object, Vec2, &Object::scale>;
using Rotate = BlendMember<Object, float, &Object::rotation>;
using Zoom = BlendMember<Camera, float, &Camera::size>;

class Fade final : public Blend<Object, float> {
    // Looked up at every read and write; the error names the object's path so that the faulty cue
    // can be found in the scene.
    static Fadeable& Of(Object& target) {
        if (Fadeable* fadeable = target.TryGet<Fadeable>())
            return *fadeable;
        throw std::runtime_error(target.path() + " has nothing to fade");
    }

    float Get(Object& target) const override { return Of(target).alpha(); }
    void Set(Object& target, float alpha) const override { Of(target).SetAlpha(alpha); }
};

class PlayState final : public TargetedCue<Animator> {
    void Describe(Fields& fields) override {
        TargetedCue::Describe(fields);
        fields.Add(FIELDS(_state));
    }
    // Restart, not Play, so that the state runs from its first frame even if it is already
    // playing.
    void OnBegin() override { _target->Restart(_state); }

    std::string _state;
};

class PlaySound final : public Cue {
    void Describe(Fields& fields) override {
        Cue::Describe(fields);
        fields.Add(FIELDS(_sound, _gain));
    }
    // The sound is started once and its voice is not kept, so the cue's span does not cut it
    // short.
    void OnBegin() override {
        if (_sound)
            Audio::current().Play(*_sound, AudioGroup::Sfx, false, _gain);
    }

    const Sound* _sound = nullptr;
    float _gain = 1;
};

class Call final : public Cue {
    void Describe(Fields& fields) override {
        Cue::Describe(fields);
        fields.Add(FIELDS(_action));
    }
    void OnBegin() override { _action.Raise(); }

    Event<> _action;
};

class Pause final : public Cue {
    // RunTo looks at the playing flag after each Begin, so even a later cue with the same start
    // waits for Resume.
    void OnBegin() override { object().GetInParents<Timeline>()->Pause(); }
};

REGISTER_COMPONENT(Activate);
REGISTER_COMPONENT(Deactivate);
REGISTER_COMPONENT(Move);
REGISTER_COMPONENT(Scale);
REGISTER_COMPONENT(Rotate);
REGISTER_COMPONENT(Zoom);
REGISTER_COMPONENT(Fade);
REGISTER_COMPONENT(PlayState);
REGISTER_COMPONENT(PlaySound);
REGISTER_COMPONENT(Call);
REGISTER_COMPONENT(Pause);

} // namespace
} // namespace Engine
