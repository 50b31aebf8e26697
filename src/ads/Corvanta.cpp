/*
 * Gives the game a single front for ads, analytics, remote values and the review prompt, and
 * passes the work on to specialised helpers. The component sets itself up in OnCreate and Start,
 * then drives the start-up sequence and the queued revenue from Update. Calls that show an ad pass
 * through a guard against a missing framework and exceptions, and the game's callbacks are tied to
 * their owners on the way. Open ads on return to the app depend on a pause flag, the SDK's state
 * and the placement settings.
 */
#include "ads/Corvanta.h"

#include "ads/Framework.h"
#include "ads/analytics/ByteBrewHelper.h"
#include "ads/analytics/LifetimeValue.h"
#include "ads/formats/AdBreak.h"
#include "ads/formats/AdGates.h"
#include "ads/formats/AdmobBanners.h"
#include "ads/formats/AdmobRVInter.h"
#include "ads/formats/InterestitialsManager.h"
#include "ads/formats/MaxBanners.h"
#include "ads/formats/OpenAds.h"
#include "ads/formats/RVManager.h"
#include "ads/prompts/GooglePlayReviewManager.h"
#include "ads/startup/StartUp.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "platform/Device.h"
#include "platform/Host.h"
#include "platform/Settings.h"
#include "platform/desktop/Toasts.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind::Ads {
using namespace Engine;
using Platform::AdPosition;
using Platform::AdViewPosition;
namespace {

constexpr float openAdPauseSeconds = 15;
constexpr int trackingStatusWithoutAnalytics = 100;
// The setter and the getter of the review value share this key. If it changed, the getter would
// miss values stored under the old one.
constexpr char reviewedKey[] = "userhasreviewed";

/// A callback of the game's, which ends with its owner and whose faults stay its own. An empty one stays empty.
template <class... Args>
std::function<void(Args...)> Owned(const Tracked* owner, std::function<void(Args...)> callback) {
    // Without an owner the callback goes back as it came, with neither a lifetime check nor the
    // guard around it.
    if (!owner || !callback)
        return callback;
    // The owner is dereferenced only when the callback runs, inside Weak's wrapper. That order
    // matters, since typeid on a polymorphic object reads the live object to find its actual type.
    return Weak(owner, [owner, callback](Args... args) { Guard(typeid(*owner), [&] { callback(args...); }); });
}

/// Runs a show call if there is a framework, and keeps its failure from the screen that made it.
void Attempt(std::string_view failureLine, const Action& show) {
    // With no framework the show call is skipped silently, and whatever result the caller had
    // prepared stands.
    if (!Corvanta::Instance())
        return;
    try {
        // Only exceptions derived from std::exception are stopped here; a thrown value of another
        // type still reaches the caller.
        show();
    } catch (const std::exception& failure) {
        Log("{}{}", failureLine, failure.what());
    }
}

} // namespace

// Defined here and held through a pointer, so that the helpers' types stay out of the class
// definition. Members are destroyed in reverse order: adBreak goes first and placements last.
struct Corvanta::Collaborators {
    PlaceholderReader placements;
    FirebaseManager firebase;
    StartUp startUp;
    LifetimeValue lifetimeValue;
    AdBreak adBreak;
};

REGISTER_COMPONENT(Corvanta);

// Creating the helpers in the constructor lets placements() and firebase() dereference _own even
// before OnCreate has run.
Corvanta::Corvanta() : _own(std::make_unique<Collaborators>()) {}

// The destructor has to be defined below Collaborators, because unique_ptr needs the complete type
// to delete it.
Corvanta::~Corvanta() = default;

void Corvanta::Describe(Fields& fields) {
    fields.Add(FIELDS(SplashSceneName, MainMenuSceneName, EnableByteBrew, EnableBannerOnInit, isChildDirected));
    fields.Add(FIELDS(AdmobOpenAdID, AdmobBannerID, AdmobBigBannerID, AdmobInterID, AdmobRVideoID, AdmobRVInterID));
    fields.Add(FIELDS(ApplovinSDKKey, ApplovinOpenAdID, ApplovinBannerUnitID, ApplovinBigBannerUnitID));
    fields.Add(
        FIELDS(ApplovoinInterestitialUnitID, ApplovoinInterestitialUnitIDWithoutAdmob, ApplovoinRewardedVideoUnitID));
    fields.Add(FIELDS(ByteBrewHelperObj, OpenAdBG, RateUsDialog, NoInternetDialog, RVInterObj));
}

PlaceholderReader& Corvanta::placements() {
    return _own->placements;
}

FirebaseManager& Corvanta::firebase() {
    return _own->firebase;
}

void Corvanta::OnCreate() {
    // Only a component that becomes the instance has its object kept when scenes change.
    if (BecomeInstance())
        object().KeepAcrossScenes();
    // Starting the ad clock now makes the first interstitial wait too. With adTimerInter at 30,
    // the time check stays closed for the first 30 seconds unless the values change meanwhile.
    lastAdShownTime = SDKStartTime = Time::Date();

    if (!EnableByteBrew)
        return log("ByteBrew is disabled in the Corvanta object's settings.");
    if (ByteBrewHelperObj->activeSelf())
        return;
    ByteBrewHelperObj->SetActive(true);
    log("ByteBrew is enabled.");
    // A callback that setByteFuntionsForGameLogic had to keep, because there was no helper yet, is
    // handed over here. The exchange leaves the member empty, so the same callback is not handed
    // over twice.
    if (_byteBrewRemoteFuntion) {
        ByteBrewHelper::Instance()->setRemoteConfigOnSuccess(std::exchange(_byteBrewRemoteFuntion, nullptr));
        log("ByteBrew Remote is Set.");
    }
}

void Corvanta::Start() {
    Scenes::loaded().Subscribe(this, &Corvanta::OnSceneLoaded);
    Input::current().focusChanged.Subscribe(this, &Corvanta::OnFocusChanged);
    _own->lifetimeValue.Load();
    _own->startUp.Begin();
}

void Corvanta::Update() {
    _own->startUp.Update();
    if (Take(_reviewRequested))
        GooglePlayReviewManager::Instance()->ShowRateUsDialog();
    // Amounts queued by updateUserLevelLTV are added here, on the frame's update, and not at the
    // moment they are reported.
    _own->lifetimeValue.AddPending();
}

void Corvanta::OnDisable() {
    Scenes::loaded().Unsubscribe(this);
}

void Corvanta::OnSceneLoaded(const std::string& name) {
    currentActiveSceneName = name;
}

void Corvanta::OnFocusChanged(bool focused) {
    // This comes before the focus test, so losing focus can start the countdown as well as gaining
    // it. The countdown does not lift a pause at once: a player who is back before it ends still
    // meets the pause check below.
    if (Take(isBannerClicked))
        enableOpenAdsWhichWereTemporarilyPaused();
    if (!focused)
        return log("The App is in Bckground");
    log("The App is No Longer in Bckground");
    // The checks run from the app's own state to the placement settings, and the first that fails
    // ends the method. An open ad is considered only with no pause, an initialized SDK and a
    // placement that allows ads on resume.
    if (pauseOpenAds)
        return log("Cannot Show Open Ads because they are Temporarily Disabled.");
    if (!AdsSDKInitialized)
        return;

    log("Show OpenAds on State Changed.");
    const auto group = placements().getPlceHolderObj(PlaceholderReader::OpenAdPlaceHolder);
    // A missing placement group counts as no permission to show, and is logged apart from a group
    // that has the ad switched off.
    if (!group)
        return log("OpenAds OnResume Json Object is Null. Check JSON");
    if (!group->OpenAd.ShowOnResume)
        return log("OpenAds OnResume are Disabled from Json");
    OpenAds::Configured().checkForOpenAdsOnStateChanged(true);
}

void Corvanta::ShowBanner(Placeholders placement, Platform::AdSize size, AdPosition admobPosition,
                          AdViewPosition maxPosition) {
    Attempt("Exception While Showing Banner ", [&] { AdGates::Banner(placement, size, admobPosition, maxPosition); });
}

void Corvanta::hideBanner() {
    if (!Instance())
        return;
    // Both providers are told to hide, so the caller need not know which of them the banner came
    // from.
    AdmobBanners::Instance()->hideBanner();
    MaxBanners::Instance()->hideBanner();
}

void Corvanta::showBigBanner(Placeholders placement, AdPosition admobPosition, AdViewPosition maxPosition) {
    Attempt("Exception While Showing BigBanner ", [&] { AdGates::BigBanner(placement, admobPosition, maxPosition); });
}

void Corvanta::hideBigBanner() {
    if (!Instance())
        return;
    AdmobBanners::Instance()->hideBigBanner();
    MaxBanners::Instance()->hideBigBanner();
}

bool Corvanta::ShowInterestitial(Placeholders placement, const Tracked* owner, Action closed) {
    // This stays false if there is no framework or the gate throws, so true always comes from the
    // gate itself.
    bool showing = false;
    Attempt("Exception While Showing Inter ",
            [&] { showing = AdGates::Interstitial(placement, Owned(owner, closed)); });
    return showing;
}

void Corvanta::showRewardedVideoAds(Placeholders placement, const Tracked* owner, Action completed, Action failed) {
    // Both callbacks are bound to the same owner. Without a framework the gate is never reached,
    // and neither of them is called.
    Attempt("Exception While Showing RVs ",
            [&] { AdGates::RewardedVideo(placement, Owned(owner, completed), Owned(owner, failed)); });
}

void Corvanta::showRVInter(Placeholders placement, const Tracked* owner, Action completed, Action failed) {
    Attempt("Exception While Showing RV Inter ",
            [&] { AdGates::RewardedInterstitial(placement, Owned(owner, completed), Owned(owner, failed)); });
}

bool Corvanta::isRewardedVideoAvailable(Placeholders placement) {
    // The instance is tested first, so asking before the manager exists gives false and not a null
    // dereference.
    return RVManager::Instance() && RVManager::Instance()->isRewardedVideoAdAvailable(placement);
}

bool Corvanta::isInterestitialAvailable(Placeholders placement) {
    return InterestitialsManager::Instance() &&
           InterestitialsManager::Instance()->isInterestitialReadyToShow(placement);
}

bool Corvanta::isRewardedInterestitialAvailble() {
    return AdmobRVInter::Instance() && AdmobRVInter::Instance()->isRewardedIntertitialAvailable();
}

// The result can be true without a network: with EnableNoInternetCheck off, the absence is logged
// but does not hold the game back. With it on, the same situation gives false.
bool Corvanta::isInternetAvailable() {
    if (Platform::Device::HasNetwork()) {
        log("Network Aavailable.");
        return true;
    }
    if (Take(_logNoInternetOnceOnly))
        logEvent("NoInternetConnection");
    if (EnableNoInternetCheck)
        return false;
    log("There is no network, but the internet check is disabled.");
    return true;
}

bool Corvanta::canShowInterBecauseOfTimeCheck() {
    const double seconds = SecondsSince(lastAdShownTime);
    // The comparison is strict: with adTimerInter at 30, exactly 30 seconds is still too early and
    // 30.1 is enough.
    const bool open = seconds > adTimerInter;
    Log("LastAdShow Time: {}/{} So Returning: {}", seconds, adTimerInter, Truth(open));
    return open;
}

void Corvanta::InitializeSDK() {
    initCorvanta(AdPosition::Top, AdViewPosition::TopCenter, false);
}

void Corvanta::initCorvanta(AdPosition admobPosition, AdViewPosition maxPosition, bool) {
    _own->startUp.InitializeSdks(admobPosition, maxPosition);
}

void Corvanta::setSDKInitCallback(const Tracked* owner, Action callback) {
    // The start-up object holds one callback, so a later call replaces the earlier one.
    _own->startUp.SDKInitSuccessCallback = Owned(owner, std::move(callback));
}

void Corvanta::StartFirebaseInitializations() {
    // This only raises a flag on the start-up object; no Firebase work is done within the call.
    _own->startUp.StartFirebaseInitialization = true;
}

void Corvanta::ATTStatusRecieved(int status) {
    if (const auto byteBrew = ByteBrewHelper::Instance())
        byteBrew->initializeForiOS();
    // ByteBrew is initialized whatever the status is, while Firebase is held back for this one
    // value. A status of 3 starts both, and 100 starts ByteBrew alone.
    if (status != trackingStatusWithoutAnalytics)
        StartFirebaseInitializations();
    log("ByeBrew Initiated...");
}

void Corvanta::StartOpenAdLogic(const std::string& caller) {
    _own->startUp.StartOpenAds(caller);
}

void Corvanta::startFirebaseBackupCoroutine() {
    _own->startUp.StartBackupTimer();
}

void Corvanta::setMainmenuScene() {
    _own->startUp.HandOver();
}

void Corvanta::enabelRVInterAds() {
    RVInterObj->SetActive(true);
}

void Corvanta::pauseOpenAdsTemporarily() {
    pauseOpenAds = true;
    log("Temporary OpenAds Paused Enabled");
}

void Corvanta::enableOpenAdsWhichWereTemporarilyPaused() {
    log("Call sent to Enable Temporary OpenAds Paused");
    // Cancelling first makes a repeated call begin the wait anew. Calls at 0 and 10 seconds end
    // the pause at 25, where a timer left running would have ended it at 15.
    _openAdPauseTimer.Cancel();
    _openAdPauseTimer = After(openAdPauseSeconds, [this] {
        pauseOpenAds = false;
        log("Temporary OpenAds Paused Disabled");
    });
}

bool Corvanta::getShowMultipleOpenAds() {
    const auto group = placements().getPlceHolderObj(PlaceholderReader::OpenAdPlaceHolder);
    if (group && group->OpenAd.ShowOnResume)
        return true;
    // The log tells the two reasons for false apart: a group that forbids ads on resume, and no
    // group at all.
    log(group ? "OpenAds are Disabled on Resume from Json" : "OpenAd Json Object is Null. Check JSON");
    return false;
}

void Corvanta::setAdBreakCallBack(const Tracked* owner, Action callback, bool runOnlyOnce) {
    _own->adBreak.Start(Owned(owner, std::move(callback)), runOnlyOnce);
}

void Corvanta::stopAdBreakLogic() {
    _own->adBreak.Stop();
}

bool Corvanta::ShowRateUsDialog(int level) {
    return AdGates::ReviewPrompt(level);
}

void Corvanta::setUserReviewValue(int value) {
    Platform::Settings::SetInt(reviewedKey, value);
}

int Corvanta::getUserReviewValue() const {
    return Platform::Settings::GetInt(reviewedKey);
}

void Corvanta::disableNoInternetDialog() {
    // The time scale is set to 1 outright, so a different scale from before the dialog does not
    // come back.
    Time::SetScale(1);
    NoInternetDialog->SetActive(false);
}

void Corvanta::updateUserLevelLTV(double revenue, const std::string& format) {
    _own->lifetimeValue.Queue(revenue, format);
}

void Corvanta::logEvent(const std::string& name) {
    firebase().logEvent(name);
}

void Corvanta::logEventWithStringValueParameter(const std::string& name, const std::string& parameter,
                                                const std::string& value) {
    firebase().logEventWithStringValueParameter(name, parameter, value);
}

void Corvanta::logEventWithIntValueParameter(const std::string& name, const std::string& parameter, int value) {
    firebase().logEventWithIntValueParameter(name, parameter, value);
}

void Corvanta::logLevelProgression(LevelStatus status, LevelType type, int number, LevelFailReason reason) {
    firebase().logLevelProgression(status, type, number, reason);
}

void Corvanta::logPowerUpUsage(PowerUpNames standardName, const std::string& gameName) {
    firebase().logPowerUpUsage(standardName, gameName);
}

int64_t Corvanta::getRemoteLong(const std::string& key, int64_t fallback) {
    return firebase().getRemoteLong(key, fallback);
}

bool Corvanta::getRemoteValuebool(const std::string& key, bool fallback) {
    return firebase().getRemoteValuebool(key, fallback);
}

double Corvanta::getValueDouble(const std::string& key, double fallback) {
    return firebase().getValueDouble(key, fallback);
}

std::string Corvanta::getValueString(const std::string& key, const std::string& fallback) {
    return firebase().getValueString(key, fallback);
}

void Corvanta::setFirebaseRemoteFuntionsForGameLogic(const Tracked* owner, DefaultsFiller addDefaults, Action fetched) {
    // Each callback is wrapped by itself, since Owned deduces the argument types from the function
    // it is given: the first takes what DefaultsFiller takes, the second nothing.
    firebase().setFirebaseRemoteValuesGameLogicFN(Owned(owner, std::move(addDefaults)),
                                                  Owned(owner, std::move(fetched)));
}

void Corvanta::setByteFuntionsForGameLogic(const Tracked* owner, Action updated) {
    // A missing helper is tested first, and the callback then waits for OnCreate; another call
    // before that replaces it. When the helper exists but ByteBrew is switched off, the callback
    // is dropped with a log line. Otherwise it is set at once.
    if (!ByteBrewHelper::Instance()) {
        _byteBrewRemoteFuntion = Owned(owner, std::move(updated));
        log("ByteBerewHelper Instance Was Null. Will Initialize it Later.");
    } else if (!EnableByteBrew) {
        log("ByteBrew is used, but it is disabled in the Corvanta object's settings.");
    } else {
        ByteBrewHelper::Instance()->setRemoteConfigOnSuccess(Owned(owner, std::move(updated)));
    }
}

// With EnableLogs off the message itself is discarded, and a notice that logs are disabled can
// take its place.
void Corvanta::log(std::string_view message) {
    if (EnableLogs)
        spdlog::debug("Corvanta: {}", message);
    else if (Take(_logOnce))
        spdlog::debug("Corvanta: All Logs are Disabled");
}

// Either part may be absent. A null exception or an empty message skips its own line, and with
// neither given nothing is written.
void Corvanta::LogException(const std::exception* exception, std::optional<std::string_view> message) {
    if (message)
        Log("Exception Helper Message: {}", *message);
    if (exception)
        Log("Exception: {}", exception->what());
}

void Corvanta::_ShowAndroidToastMessage(const std::string& message) {
    Platform::Host::Current().toasts().Show(message);
}

} // namespace Velmor::Tarrowind::Ads
