/*
 * Drives position and scale from one sine wave, overwriting both on every Update.
 */
#include "game/common/Beckon.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

#include <numbers>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(Beckon);

void Beckon::Describe(Fields& fields) {
    fields.Add(FIELDS(_sway, _swell, _period));
}

void Beckon::Update() {
    // Wrapping keeps the phase below 1, so precision does not fade over time. At phase 0.25 the
    // wave is 1, and a swell of 0.1 gives scale 1.1.
    _phase = std::fmod(_phase + Time::delta() / _period, 1.f);
    const float wave = std::sin(_phase * 2 * std::numbers::pi_v<float>);
    object().position = _sway * wave;
    object().scale = Vec2(1 + _swell * wave);
}

} // namespace Velmor::Tarrowind
