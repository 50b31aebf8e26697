#include "platform/services/Services.h"

#include "platform/Host.h"
#include "platform/standins/StandIns.h"

namespace Platform {

Services Services::Get() {
    StandIns& local = Host::Current().standIns();
    return {local.consent,       local.directAds,   local.mediatedAds, local.analytics,     local.remoteConfig,
            local.gameAnalytics, local.attribution, local.store,       local.qualityControl};
}

} // namespace Platform
