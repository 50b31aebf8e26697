/*
 * Adds to the object's angle by unscaled time, a full turn every 1.2 s.
 */
#include "ads/view/Spinner.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace Velmor::Tarrowind::Ads {
namespace {

constexpr float degreesPerSecond = 300;

} // namespace

REGISTER_COMPONENT(Spinner);

void Spinner::Update() {
    // The remainder keeps the angle below a full turn: 290 degrees and a frame of 0.25 s make 365,
    // stored as 5.
    object().rotation = std::fmod(object().rotation + degreesPerSecond * Engine::Time::unscaledDelta(), 360.f);
}

} // namespace Velmor::Tarrowind::Ads
