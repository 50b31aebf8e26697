/*
 * Takes the game from launch to its main menu. `Begin` starts the scene load, the consent request
 * and a timer for the SDKs; their callbacks leave flags that `Update` acts on in a later frame.
 * The loaded scene is held back until `HandOver` releases it, and `_handOverWanted` remembers a
 * call that came before there was a scene to release.
 */
#include "ads/startup/StartUp.h"

#include "ads/Framework.h"
#include "ads/formats/AdmobBanners.h"
#include "ads/formats/MaxBanners.h"
#include "ads/formats/OpenAds.h"
#include "ads/prompts/GooglePlayReviewManager.h"
#include "ads/startup/AppUpdate.h"
#include "engine/scene/Scenes.h"
#include "platform/Settings.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind::Ads {
using namespace Engine;
namespace {

constexpr float initializeAfterSeconds = 5;
constexpr float backupSeconds = 5;

/// These hold in place of the local configuration's until the remote one has been fetched.
void WriteStartValues(CorvantaState& state) {
    state.DoubleBannerAds = state.EnableNoInternetCheck = state.isTestModeEnabled = false;
    state.EnableQualityControl = state.enableFirebaseLogs = state.EnableForceUpdate = true;
    state.adTimerInter = 0;
    state.UserReviewLevelNo = 3;
    state.maxWaitToShowOpenAd = 10;

    // Both times start out equal, so time since the last ad is counted from the launch.
    state.lastAdShownTime = state.SDKStartTime = Time::Date();
    state.currentActiveSceneName = state.SplashSceneName;
}

} // namespace

void StartUp::Begin() {
    Corvanta& facade = Facade();
    Placements().getfromFile();
    Log("Start Method Called.");
    facade.Run(LoadSceneForMainMenu());
    // Has to follow `getfromFile`, or the file's values would replace these.
    WriteStartValues(facade);
    Firebase().updateSessionNumber();
    Services().consent.Update(facade.isChildDirected,
                              Weak(&facade, [this](const auto& error) { OnConsentInfoUpdated(error); }));
    facade.After(initializeAfterSeconds, [] { Facade().InitializeSDK(); });
}

// Polls the flags that the consent callbacks set, so the work they ask for is done from the frame
// update and not inside a callback.
void StartUp::Update() {
    if (Take(StartFirebaseInitialization))
        Firebase().InitializeFirebase();
    // Any sooner, and the next scene's show calls would be refused.
    if (Facade().AdsSDKInitialized && Take(_consentRefused))
        HandOver();
}

void StartUp::InitializeSdks(Platform::AdPosition admobPosition, Platform::AdViewPosition maxPosition) {
    // The exchange marks the work as done before it begins, so a second call returns here.
    if (std::exchange(_runOnce, true))
        return;
    Corvanta& facade = Facade();
    spdlog::debug("SDK VERSION: {}", facade.sdkVersion);
    // The positions and the size are stored before the banner call further down.
    MaxBanners::Instance()->CurrentSimpleBannerPosition = maxPosition;
    AdmobBanners::Instance()->CurrentSimpleBannerPosition = admobPosition;
    AdmobBanners::Instance()->CurrentSimpleBannerSize = Platform::standardBannerSize;

    if (facade.EnableQualityControl) {
        Services().qualityControl.Create();
        Services().qualityControl.Start();
        Log("QC Started");
    }
    GooglePlayReviewManager::Instance()->loadData();
    facade.logEventWithStringValueParameter("SDKInfo", "Version", facade.sdkVersion);
    if (facade.EnableForceUpdate)
        AppUpdate::CheckForUpdate();
    else
        Log("App Update is Disabled.");
    // Set ahead of the banner call below, which stands for one that came too early.
    facade.SDKInitCallSent = facade.AdsSDKInitialized = true;

    // `Take` stands first so that an early banner request is used up even when
    // `EnableBannerOnInit` would show the banner anyway.
    if (Take(facade.bannerCalledBeforeInit) || facade.EnableBannerOnInit) {
        Log("Show Banner Called Before Init.");
        Corvanta::ShowBanner(facade.Placeholder_Banner, Platform::standardBannerSize, admobPosition, maxPosition);
        RunOnce(SDKInitSuccessCallback);
    }
    // `WriteStartValues` switched this check off; from here the stored setting decides, and a
    // value other than 1 leaves it off.
    facade.EnableNoInternetCheck = Platform::Settings::GetInt(FirebaseManager::internetCheckKey) == 1;
    Log("Internet Check Value is {}", Truth(facade.EnableNoInternetCheck));
}

void StartUp::StartBackupTimer() {
    Facade().After(backupSeconds, [this] {
        spdlog::debug("Firebase Not initialized timely, overriding Firebase.");
        StartOpenAds("Call from Timer Logic");
    });
    Log("startFirebaseBackupCoroutine");
}

// Both the analytics service and the backup timer may end up here. `canCallStartUpScene` lets the
// first through, and the later one merely logs who called.
void StartUp::StartOpenAds(const std::string& caller) {
    if (Take(Firebase().canCallStartUpScene))
        OpenAds::Configured().CallFromFirebase_StartOpenAdFuntionality = true;
    else
        Log("Cannot Call StartOpenAdLogic because of the check.: {}", caller);
}

void StartUp::HandOver() {
    // Noted before the test, so that a call made too early is made good by `LoadSceneForMainMenu`.
    _handOverWanted = true;
    if (!_nextScene)
        return Log("SceneSwitchasyncOperation is Null ");
    _nextScene->Release();
    Log("Call sent to Show MainMenu ");
}

Routine StartUp::LoadSceneForMainMenu() {
    // Puts the load off to a later frame, when `Begin` has written its start values.
    co_await NextFrame();
    if (_nextScene)
        co_return;
    _nextScene = Scenes::LoadInBackground(Facade().MainMenuSceneName);
    // Without the hold, the menu could take over as soon as it was loaded, before consent and the
    // open ad were dealt with.
    _nextScene->Hold();
    Log("Call sent to load MainMenu");
    // Makes up for a `HandOver` that found no scene: that call set the flag and returned, and this
    // one releases the load.
    if (_handOverWanted)
        HandOver();
}

// A failed consent update does not stop the launch: it skips the form and goes straight on to the
// analytics service.
void StartUp::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (error) {
        Log("Error in OnConsentInfoUpdated {}", *error);
        StartFirebaseInitialization = true;
        return;
    }
    Services().consent.ShowFormIfRequired(Weak(&Facade(), [this](const auto& error) { OnConsentFormDone(error); }));
}

void StartUp::OnConsentFormDone(const std::optional<std::string>& error) {
    if (error)
        spdlog::error("{}", *error);
    // An error counts like permission here, so that the launch goes on. Just an error-free answer
    // that forbids ads takes the other way, where `Update` hands over without the analytics
    // service.
    if (error || Services().consent.CanRequestAds())
        StartFirebaseInitialization = true;
    else
        _consentRefused = true;
}

} // namespace Velmor::Tarrowind::Ads
