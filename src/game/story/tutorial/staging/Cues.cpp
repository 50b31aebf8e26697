// What the tutorial's timelines can do beyond the engine's cues.

#include "engine/animation/Animator.h"
#include "engine/animation/Cue.h"
#include "engine/flow/Ease.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "game/common/SoundManager.h"
#include "game/story/tutorial/UI_BubbleSpeech.h"
#include "game/world/building/Weapon.h"
#include "game/world/effects/UI_Projectile.h"
#include "game/world/walkers/Direction.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

namespace Velmor::Tarrowind {
namespace {

/// Plays the state that `prefix` and the facing along `way` name.
void Face(const Object& actor, const std::string& prefix, Vec2 way) {
    actor.Get<Animator>()->Restart(prefix + boost::describe::enum_to_string(DirectionOf(way), ""));
}

class StageCue : public Cue {
public:
    void Describe(Fields& fields) override {
        Cue::Describe(fields);
        fields.Add(FIELDS(_target));
    }

protected:
    Ref<Object> _target;
};

/// Brings the camera onto its target.
class Frame final : public StageCue {
    void Describe(Fields& fields) override {
        StageCue::Describe(fields);
        fields.Add(FIELDS(_zoom));
    }

    void OnBegin() override {
        _from = Camera::main()->object().position;
        _fromZoom = Camera::main()->size;
    }

    void OnProgress(float t) override {
        const float eased = Evaluate(Ease::InOutSine, t);
        Camera::main()->object().position = glm::mix(_from, _target->worldPosition(), eased);
        Camera::main()->size = glm::mix(_fromZoom, _zoom, eased);
    }

    float _zoom = 1;
    Vec2 _from{0};
    float _fromZoom = 1;
};

/// Walks an actor `to` a place in the states that begin with `moving`, and leaves it in those that begin with `then`.
class Walk final : public StageCue {
    void Describe(Fields& fields) override {
        StageCue::Describe(fields);
        fields.Add(FIELDS(_to, _moving, _then));
    }

    void OnBegin() override {
        _from = _target->position;
        Face(*_target, _moving, _to - _from);
    }

    void OnProgress(float t) override {
        _target->position = glm::mix(_from, _to, t);
        if (t == 1)
            Face(*_target, _then, _to - _from);
    }

    Vec2 _to{0};
    std::string _moving = "Unit_Move_";
    std::string _then = "Unit_Idle_";
    Vec2 _from{0};
};

/// Turns an actor or a turret to its target and fires a shot, which takes the cue's span to arrive.
class Shoot final : public StageCue {
    void Describe(Fields& fields) override {
        StageCue::Describe(fields);
        fields.Add(FIELDS(_shooter, _attacking, _shot, _flash, _sound));
    }

    void OnBegin() override {
        const Vec2 way = _target->worldPosition() - _shooter->object().worldPosition();
        const bool turret = _attacking.empty();
        if (turret)
            _shooter->object().Get<Animator>()->Restart(fmt::format("1_{}", Weapon::FacingFor(way)));
        else
            Face(_shooter->object(), _attacking, way);

        const Vec2 from = _shooter->WorldPoint(turret ? "muzzle" : "shoot");
        const Vec2 to = _target->Get<SpriteRenderer>()->WorldPoint("target");
        _shot.Instantiate<UI_Projectile>()->Initialize(from, to, glm::distance(from, to) / (end() - start()), 0);
        if (_flash)
            _flash.Instantiate(nullptr, from)->rotation = UI_Projectile::LookAtTarget(to - from);
        SoundManager::PlaySound(_sound);
    }

    Ref<SpriteRenderer> _shooter;
    /// What the names of an actor's attacks begin with. A turret has none.
    std::string _attacking;
    Template _shot;
    Template _flash;
    SoundType _sound{};
};

/// Plays an effect at its target, which with `hides` vanishes in it.
class Spawn final : public StageCue {
    void Describe(Fields& fields) override {
        StageCue::Describe(fields);
        fields.Add(FIELDS(_effect, _sound, _hides));
    }

    void OnBegin() override {
        _effect.Instantiate(nullptr, _target->worldPosition());
        if (_sound)
            SoundManager::PlaySound(*_sound);
        _target->SetActive(!_hides);
    }

    Template _effect;
    std::optional<SoundType> _sound;
    bool _hides = false;
};

/// Has the children of its target vanish in an effect, one after another.
class Sweep final : public StageCue {
    void Describe(Fields& fields) override {
        StageCue::Describe(fields);
        fields.Add(FIELDS(_effect));
    }

    void OnProgress(float t) override {
        const auto children = _target->children();
        for (Object* child : children.first(static_cast<size_t>(t * static_cast<float>(children.size())))) {
            if (child->activeSelf())
                _effect.Instantiate(nullptr, child->worldPosition());
            child->SetActive(false);
        }
    }

    Template _effect;
};

/// Fills a bar.
class Fill final : public StageCue {
    void OnProgress(float t) override { _target->Get<Image>()->SetFill(t); }
};

/// Puts a speech bubble over its target for a moment.
class Exclaim final : public StageCue {
    void Describe(Fields& fields) override {
        StageCue::Describe(fields);
        fields.Add(FIELDS(_line));
    }

    void OnBegin() override {
        UI_BubbleSpeech& bubble = *UI_BubbleSpeech::instance();
        bubble.Show(_target, _line);
        bubble.Run(bubble.AutoClose());
    }

    std::string _line;
};

REGISTER_COMPONENT(Frame);
REGISTER_COMPONENT(Walk);
REGISTER_COMPONENT(Shoot);
REGISTER_COMPONENT(Spawn);
REGISTER_COMPONENT(Sweep);
REGISTER_COMPONENT(Fill);
REGISTER_COMPONENT(Exclaim);

} // namespace
} // namespace Velmor::Tarrowind
