/*
 * Fades a group of images in together after a delay. Derived classes that override the enabling
 * step must call this one, since it starts the delay.
 */
#include "game/story/intro/MonstersTransition.h"

#include "engine/scene/Fields.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(MonstersTransition);

void MonstersTransition::Describe(Fields& fields) {
    fields.Add(FIELDS(_monsters, _transitionSpeed, _transitionDelay));
}

void MonstersTransition::OnEnable() {
    _alphaZero = 0;
    Run(DelayTransition());
}

Routine MonstersTransition::DelayTransition() {
    co_await Seconds(_transitionDelay);
    _firstTransition = true;
}

void MonstersTransition::Update() {
    if (!_firstTransition || _fadedIn)
        return;
    // The frame that finds the alpha at 1 or above writes nothing and ends the work for later
    // frames.
    if (Fading::Rise(_alphaZero, _transitionSpeed))
        Fading::SetWhite(_monsters, _alphaZero);
    else
        _fadedIn = true;
}

} // namespace Velmor::Tarrowind
