#pragma once

#include "game/story/intro/Fading.h"

namespace Velmor::Tarrowind {

/// Fades a group of creatures in after a delay, once.
class MonstersTransition : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Routine DelayTransition();
    void Update() override;

    std::vector<Ref<Image>> _monsters;
    float _transitionSpeed = Fading::usualSpeed;
    float _transitionDelay = 0;

    float _alphaZero = 0;
    bool _firstTransition = false;
    bool _fadedIn = false;
};

} // namespace Velmor::Tarrowind
