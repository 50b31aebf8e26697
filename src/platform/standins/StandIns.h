#pragma once

#include "platform/Profile.h"
#include "platform/standins/LocalAnalytics.h"
#include "platform/standins/LocalAppStore.h"
#include "platform/standins/LocalAttribution.h"
#include "platform/standins/LocalConsent.h"
#include "platform/standins/LocalDirectAds.h"
#include "platform/standins/LocalGameAnalytics.h"
#include "platform/standins/LocalMediatedAds.h"
#include "platform/standins/LocalQualityControl.h"
#include "platform/standins/LocalRemoteConfig.h"

namespace Platform {

/// A local stand-in for every outside service. Nothing that they are told leaves the machine, and each has a script
/// by which a test makes it slow, refuse or fail.
struct StandIns {
    StandIns(const Profile& profile, Toasts& toasts)
        : journal(profile.state / "events.jsonl"), mediatedAds(callbacks, journal, stage, toasts),
          remoteConfig(callbacks, profile.config / "remote-config.json"), store(callbacks, toasts) {}

    /// Called once a frame with the real time that has passed.
    void Advance(double seconds) {
        stage.Advance(seconds);
        callbacks.Advance(seconds);
    }

    CallbackQueue callbacks;
    Journal journal;
    AdStage stage{callbacks};
    LocalConsent consent{callbacks};
    LocalDirectAds directAds{callbacks, journal, stage};
    LocalMediatedAds mediatedAds;
    LocalAnalytics analytics{callbacks, journal};
    LocalRemoteConfig remoteConfig;
    LocalGameAnalytics gameAnalytics{callbacks, journal};
    LocalAttribution attribution{callbacks, journal};
    LocalAppStore store;
    LocalQualityControl qualityControl{journal};
};

} // namespace Platform
