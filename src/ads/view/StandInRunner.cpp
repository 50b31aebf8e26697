#include "ads/view/StandInRunner.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "platform/Host.h"
#include "platform/standins/StandIns.h"

namespace Velmor::Tarrowind::Ads {

REGISTER_COMPONENT(StandInRunner);

void StandInRunner::Update() {
    Platform::Host::Current().standIns().Advance(Engine::Time::unscaledDelta());
}

} // namespace Velmor::Tarrowind::Ads
