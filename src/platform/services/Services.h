#pragma once

#include "platform/services/Analytics.h"
#include "platform/services/AppStore.h"
#include "platform/services/Attribution.h"
#include "platform/services/Consent.h"
#include "platform/services/DirectAds.h"
#include "platform/services/GameAnalytics.h"
#include "platform/services/MediatedAds.h"
#include "platform/services/QualityControl.h"
#include "platform/services/RemoteConfig.h"

namespace Platform {

/// The outside services. Each answers on the main thread in a later frame, never inside the call.
struct Services {
    /// Those of the current Host.
    static Services Get();

    Consent& consent;
    DirectAds& directAds;
    MediatedAds& mediatedAds;
    Analytics& analytics;
    RemoteConfig& remoteConfig;
    GameAnalytics& gameAnalytics;
    Attribution& attribution;
    AppStore& store;
    QualityControl& qualityControl;
};

} // namespace Platform
