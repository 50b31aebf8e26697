#pragma once

#include "ads/CorvantaState.h"
#include "ads/Single.h"
#include "engine/scene/Component.h"
#include "platform/services/AdKind.h"
#include "platform/services/RemoteConfig.h"

#include <optional>

namespace Velmor::Tarrowind::Ads {

class FirebaseManager;
class PlaceholderReader;

using Action = std::function<void()>;

/// The one way into the ads and analytics framework. It lives on an object of the first scene, and survives it.
///
/// The calls that show and hide ads are static, and do nothing in a run without the framework. Their callbacks run
/// only while `owner` exists. Before the SDKs are initialised, 5 s after the launch, a show call of anything but the
/// standard banner is refused as one that finds no ad ready.
class Corvanta final : public Engine::Component, public CorvantaState, public Single<Corvanta> {
public:
    using Placeholders = Ads::Placeholders;
    using DefaultsFiller = std::function<void(Platform::RemoteConfig::Defaults&)>;

    Corvanta();
    ~Corvanta() override;

    static void ShowBanner(Placeholders placement, Platform::AdSize size = Platform::standardBannerSize,
                           Platform::AdPosition admobPosition = Platform::AdPosition::Top,
                           Platform::AdViewPosition maxPosition = Platform::AdViewPosition::TopCenter);
    static void hideBanner();
    static void showBigBanner(Placeholders placement, Platform::AdPosition admobPosition,
                              Platform::AdViewPosition maxPosition);
    static void hideBigBanner();
    /// True when an ad is being shown.
    static bool ShowInterestitial(Placeholders placement, const Tracked* owner = nullptr, Action closed = {});
    /// `completed` runs when a watched video closes, `failed` when none is ready. Neither runs for a skipped video.
    static void showRewardedVideoAds(Placeholders placement, const Tracked* owner, Action completed,
                                     Action failed = {});
    static void showRVInter(Placeholders placement, const Tracked* owner, Action completed, Action failed = {});

    /// The first two start a load when they answer false.
    bool isRewardedVideoAvailable(Placeholders placement);
    bool isInterestitialAvailable(Placeholders placement);
    bool isRewardedInterestitialAvailble();
    /// Without a network it still answers true, unless `EnableNoInternetCheck` is on.
    bool isInternetAvailable();
    bool canShowInterBecauseOfTimeCheck();
    bool canShowDoubleBanners() const { return DoubleBannerAds; }
    int getSessionNumber() const { return SDKsessionNumber; }

    void InitializeSDK();
    void initCorvanta(Platform::AdPosition admobPosition, Platform::AdViewPosition maxPosition, bool adaptive);
    bool isSDKInitialized() const { return AdsSDKInitialized; }
    /// It runs only when a banner is due at initialisation.
    void setSDKInitCallback(const Tracked* owner, Action callback);
    void StartFirebaseInitializations();
    void ATTStatusRecieved(int status);
    void StartOpenAdLogic(const std::string& caller);
    void startFirebaseBackupCoroutine();
    void setMainmenuScene();
    void enabelRVInterAds();

    void pauseOpenAdsTemporarily();
    /// The pause ends 15 s after the last of these calls.
    void enableOpenAdsWhichWereTemporarilyPaused();
    bool isOpenAdsPaused() const { return pauseOpenAds; }
    bool getShowMultipleOpenAds();

    void setAdBreakCallBack(const Tracked* owner, Action callback, bool runOnlyOnce);
    void stopAdBreakLogic();

    /// True when a review prompt was opened.
    bool ShowRateUsDialog(int level);
    void openReviewDialogByGoogle() { _reviewRequested = true; }
    void setUserReviewValue(int value);
    int getUserReviewValue() const;
    void disableNoInternetDialog();

    void updateUserLevelLTV(double revenue, const std::string& format);
    void logEvent(const std::string& name);
    void logEventWithStringValueParameter(const std::string& name, const std::string& parameter,
                                          const std::string& value);
    void logEventWithIntValueParameter(const std::string& name, const std::string& parameter, int value);
    void logLevelProgression(LevelStatus status, LevelType type, int number, LevelFailReason reason);
    void logPowerUpUsage(PowerUpNames standardName, const std::string& gameName);

    /// The fallback is used only until the remote configuration is ready.
    int64_t getRemoteLong(const std::string& key, int64_t fallback);
    bool getRemoteValuebool(const std::string& key, bool fallback);
    double getValueDouble(const std::string& key, double fallback);
    std::string getValueString(const std::string& key, const std::string& fallback);
    void setFirebaseRemoteFuntionsForGameLogic(const Tracked* owner, DefaultsFiller addDefaults, Action fetched);
    void setByteFuntionsForGameLogic(const Tracked* owner, Action updated);

    void log(std::string_view message);
    void LogException(const std::exception* exception, std::optional<std::string_view> message);
    void _ShowAndroidToastMessage(const std::string& message);

    PlaceholderReader& placements();
    FirebaseManager& firebase();

    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Object> ByteBrewHelperObj, OpenAdBG, RateUsDialog, NoInternetDialog, RVInterObj;

private:
    struct Collaborators;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void OnSceneLoaded(const std::string& name);
    void OnFocusChanged(bool focused);

    std::unique_ptr<Collaborators> _own;
    Engine::Task _openAdPauseTimer;
    Action _byteBrewRemoteFuntion;
    bool _reviewRequested = false;
    bool _logOnce = true;
    bool _logNoInternetOnceOnly = true;
};

} // namespace Velmor::Tarrowind::Ads

namespace Velmor::Tarrowind {
using Ads::Corvanta;
}
