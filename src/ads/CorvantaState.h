/*
 * Holds the settings and run-time state that Corvanta inherits publicly, so that the framework's
 * classes reach them through Facade(). Each property is a public field plus a getter and setter
 * made by pasting its name behind get and set: SDKsessionNumber gives getSDKsessionNumber and
 * setSDKsessionNumber. A setter only assigns, so nothing is told of a change and users have to
 * read the field again. A getter returns a reference to the field, so a caller that needs the old
 * value must copy it. A property without a default starts as false, zero, empty or the first
 * enumerator.
 */
#pragma once

#include "ads/Terms.h"
#include "engine/core/Clock.h"

#include <string>

/// A field with the getter and the setter by which a game reaches it.
#define CORVANTA_PROPERTY(Type, name, ...)                                                                             \
    Type name{__VA_ARGS__};                                                                                            \
    const Type& get##name() const {                                                                                    \
        return name;                                                                                                   \
    }                                                                                                                  \
    void set##name(const Type& flg) {                                                                                  \
        name = flg;                                                                                                    \
    }

namespace Velmor::Tarrowind::Ads {

/// What the facade and its managers share.
struct CorvantaState {
    using Date = Engine::Clock::Calendar;

    std::string sdkVersion = "Corvantis_4.3";

    // Set in the scene.
    std::string SplashSceneName, MainMenuSceneName;
    // Read at each use, not once at start-up. While it is off, ByteBrewHelper does not claim its
    // instance and FirebaseManager passes it no events. Turning it on later in the run is not
    // enough by itself, because the instance is claimed only in the helper's OnCreate.
    bool EnableByteBrew = false;
    bool EnableBannerOnInit = false;
    // When set, initAppsFlyer starts the attribution service without TCF data and with consent
    // denied for both data usage and personalised ads. It is read at that moment, so it has to be
    // set before the service is started.
    bool isChildDirected = false;
    std::string AdmobOpenAdID, AdmobBannerID, AdmobBigBannerID, AdmobInterID, AdmobRVideoID, AdmobRVInterID;
    std::string ApplovinSDKKey, ApplovinOpenAdID, ApplovinBannerUnitID, ApplovinBigBannerUnitID;
    std::string ApplovoinInterestitialUnitID, ApplovoinInterestitialUnitIDWithoutAdmob, ApplovoinRewardedVideoUnitID;

    // Copied from the placement configuration. Times are seconds.
    CORVANTA_PROPERTY(bool, EnableLogs, true)
    CORVANTA_PROPERTY(bool, DoubleBannerAds, true)
    CORVANTA_PROPERTY(bool, EnableQualityControl)
    CORVANTA_PROPERTY(int, adTimerInter)
    CORVANTA_PROPERTY(bool, enableFirebaseLogs, true)
    CORVANTA_PROPERTY(float, maxWaitToShowOpenAd, 10)
    CORVANTA_PROPERTY(int, UserReviewLevelNo, 3)
    CORVANTA_PROPERTY(bool, isTestModeEnabled)
    CORVANTA_PROPERTY(bool, EnableNoInternetCheck)
    CORVANTA_PROPERTY(bool, LogAFExtraEvents)
    CORVANTA_PROPERTY(bool, EnableAdBreak)
    CORVANTA_PROPERTY(int, AdBreakTimer, 60)
    CORVANTA_PROPERTY(bool, byPassCutomRateUsDialog)
    CORVANTA_PROPERTY(bool, EnableForceUpdate, true)

    // The placement of the last request of each format.
    CORVANTA_PROPERTY(Placeholders, Placeholder_Banner)
    CORVANTA_PROPERTY(Placeholders, Placeholder_BigBanner)
    CORVANTA_PROPERTY(Placeholders, Placeholder_RVInter)
    CORVANTA_PROPERTY(Placeholders, Placeholder_Inter)
    CORVANTA_PROPERTY(Placeholders, Placeholder_RV)
    CORVANTA_PROPERTY(Placeholders, Placeholder_OpenAd)

    // This run.
    CORVANTA_PROPERTY(int, SDKsessionNumber)
    CORVANTA_PROPERTY(Date, SDKStartTime)
    CORVANTA_PROPERTY(bool, SDKInitCallSent)
    CORVANTA_PROPERTY(bool, AdsSDKInitialized)
    CORVANTA_PROPERTY(bool, LoadAdsCallNotSentAlready)
    CORVANTA_PROPERTY(std::string, currentActiveSceneName)

    // Full-screen ads.
    CORVANTA_PROPERTY(bool, AdShowingAtTheMoment)
    CORVANTA_PROPERTY(Date, lastAdShownTime)
    bool pauseOpenAds = false;

    // Banners.
    CORVANTA_PROPERTY(bool, isBannerClicked)
    CORVANTA_PROPERTY(bool, bannerCalledBeforeInit)
    CORVANTA_PROPERTY(bool, bannerHideCallSent)
    CORVANTA_PROPERTY(bool, bigBannerHideCallSent)
    CORVANTA_PROPERTY(bool, bannerBeingShown)
    CORVANTA_PROPERTY(bool, BigbannerBeingShown)
    CORVANTA_PROPERTY(bool, OpenAdCheck_BannerBeingShown)
    CORVANTA_PROPERTY(bool, OpenAdCheck_BigBannerBeingShown)
};

} // namespace Velmor::Tarrowind::Ads

#undef CORVANTA_PROPERTY
