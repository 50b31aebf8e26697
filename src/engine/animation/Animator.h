#pragma once

#include "engine/graphics/Atlas.h"
#include "engine/scene/Object.h"

namespace Engine {

/// Plays the states of a `Controller` on its object's `SpriteRenderer` or `Image`. Disabling it freezes the frame.
class Animator final : public Component {
public:
    float speed = 1;
    /// A state that does not loop reached its end.
    Event<> finished;

    /// Leaves a state that already plays alone. An unknown state does nothing.
    void Play(std::string_view state);
    /// Plays from the first frame in any case.
    void Restart(std::string_view state);
    bool HasState(std::string_view state) const;
    /// Null before anything plays.
    const Clip* state() const { return _clip; }

    /// A parameter picks the frame of the states that name it, and triggers the `when` rules; a bool is 0 or 1.
    void SetParameter(std::string_view name, float value);
    float Parameter(std::string_view name) const;

    const Controller* controller() const { return _controller; }
    /// Goes on in the state of the same name, or else in the new controller's default.
    void SetController(const Controller* controller);

    void Describe(Fields& fields) override;

    /// Written "parameter=value:State": plays the state when the parameter is set to the value.
    struct Rule {
        std::string parameter;
        float value;
        std::string state;
    };

private:
    void OnLoaded() override;
    void Update() override;

    void Show();

    const Controller* _controller = nullptr;
    /// Played at first in place of the controller's default.
    std::string _state;
    std::vector<Rule> _when;
    /// Destroys the object when a state that does not loop ends: for one-shot effects.
    bool _removeWhenDone = false;
    bool _unscaled = false;

    SpriteTarget* _target = nullptr;
    const Clip* _clip = nullptr;
    float _time = 0;
    std::vector<std::pair<std::string, float>> _parameters;
};

void Parse(std::string_view text, Animator::Rule& value);

} // namespace Engine
