/*
 * Brings up analytics and the remote configuration as a chain of callbacks: dependency check,
 * defaults, fetch, activation, and last the copying of the values into the facade. A failed
 * dependency check leaves the chain at once and starts the app-open logic and AppsFlyer without
 * remote values. Events may be sent as soon as the defaults are set, so they do not wait for the
 * fetch.
 */
#include "ads/analytics/RemoteSetup.h"

#include "ads/Framework.h"
#include "ads/analytics/Corvanta_AppsFlyer.h"
#include "platform/Settings.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind::Ads {
namespace {

constexpr std::chrono::hours cacheExpiry{12};
constexpr char placementsKey[] = "AdsConfig";
constexpr char thresholdsKey[] = "LTVjson_Android";
constexpr char builtInThresholds[] = R"({
    "ltvjson": {
        "AdLTV_OneDay_Top10Percent": 0.035131999931763858,
        "AdLTV_OneDay_Top20Percent": 0.013849999872036278,
        "AdLTV_OneDay_Top30Percent": 0.0071549999993294477,
        "AdLTV_OneDay_Top40Percent": 0.0039739999629091471,
        "AdLTV_OneDay_Top50Percent": 0.0024639999028295279
    }
})";

void UseTestUnits(CorvantaState& state) {
    state.AdmobBannerID = state.AdmobBigBannerID = "test/banner";
    state.AdmobOpenAdID = "test/open";
    state.AdmobInterID = "test/interstitial";
    state.AdmobRVideoID = "test/rewarded";
    state.AdmobRVInterID = "test/rewarded-interstitial";
}

} // namespace

void RemoteSetup::Begin() {
    // Gives the thresholds real values before a fetch has ended, so that revenue counted early is
    // compared with something other than zeros.
    ReadThresholds(builtInThresholds);
    if (Firebase().canCallStartUpScene)
        Facade().startFirebaseBackupCoroutine();
    Services().analytics.CheckDependencies(Weak(this, &RemoteSetup::OnDependenciesChecked));
}

void RemoteSetup::OnDependenciesChecked(const std::optional<std::string>& problem) {
    if (problem) {
        spdlog::error("Could not resolve all Firebase dependencies: {0}", *problem);
        Facade().StartOpenAdLogic("Call from Default");
        Facade().isInternetAvailable();
        return Corvanta_AppsFlyer::Instance().initAppsFlyer(false);
    }
    // These are the two keys that ApplyFetchedValues reads back later. The game's filler runs
    // after them and gets defaults that already hold both.
    Platform::RemoteConfig::Defaults defaults{{thresholdsKey, builtInThresholds},
                                              {placementsKey, Placements().localText()}};
    if (addGameDefaults) {
        addGameDefaults(defaults);
        Log("Custom Default Values Set.");
    }
    Services().remoteConfig.SetDefaults(defaults, Weak(this, &RemoteSetup::OnDefaultsSet));
}

void RemoteSetup::OnDefaultsSet() {
    _ready = true;
    Log("Firebase is ready");
    Services().remoteConfig.Fetch(cacheExpiry, Weak(this, &RemoteSetup::OnFetched));
}

void RemoteSetup::OnFetched() {
    Services().remoteConfig.Activate(Weak(this, &RemoteSetup::OnActivated));
}

// The try block spans the whole function, so an exception from the game's own callback is caught
// as well. Steps done before the throw stay done, and the rest are skipped.
void RemoteSetup::OnActivated(bool succeeded) try {
    if (succeeded)
        ApplyFetchedValues();
} catch (const std::exception& failure) {
    spdlog::warn("The remote configuration cannot be applied: {}", failure.what());
}

void RemoteSetup::ApplyFetchedValues() {
    Corvanta& facade = Facade();
    const Platform::RemoteConfig& remote = Services().remoteConfig;
    // A text of 50 characters or fewer is passed over, and the configuration in force stays.
    if (const std::string text = remote.GetString(placementsKey); text.size() > PlaceholderReader::shortestRemoteText)
        Placements().setRemoteJson(text);
    // Has to precede the steps below, which read the facade fields it fills, such as the test mode
    // and the ad interval.
    Placements().CopySwitches();
    Platform::Settings::SetInt(FirebaseManager::internetCheckKey, facade.EnableNoInternetCheck);
    if (gameValuesFetched)
        gameValuesFetched();
    Log("FirebaseFetchData:Complete: EnableLogs:{} adTimerInter:{} maxWaitToShowOpenAd:{} UserReviewLevelNo:{} "
        "isTestModeEnabled:{} EnableNoInternetCheck:{} EnableAdBreak:{}",
        Truth(facade.EnableLogs), facade.adTimerInter, facade.maxWaitToShowOpenAd, facade.UserReviewLevelNo,
        Truth(facade.isTestModeEnabled), Truth(facade.EnableNoInternetCheck), Truth(facade.EnableAdBreak));

    // Comes after the game's callback, so AdMob units that the callback sets are replaced too.
    if (facade.isTestModeEnabled)
        UseTestUnits(facade);
    // Counts one whole interval as already waited: with adTimerInter at 30, a last ad at second
    // 100 is now dated to second 70.
    facade.lastAdShownTime -= std::chrono::seconds(facade.adTimerInter);
    Log("Setting LAST at Fetch Complete.");
    Corvanta_AppsFlyer::Instance().initAppsFlyer(true);
    facade.StartOpenAdLogic("Call from Default");
    facade.isInternetAvailable();
    // Last on purpose of order: an empty or malformed text throws here, when no other step is left
    // to lose. The assignment follows the parsing, so the earlier thresholds then remain.
    ReadThresholds(remote.GetString(thresholdsKey));
}

void RemoteSetup::ReadThresholds(std::string_view text) {
    const auto document = ReadDocument<RootObject>(text);
    if (!document)
        throw std::invalid_argument("The revenue thresholds are empty");
    _thresholds = document->ltvjson;
}

} // namespace Velmor::Tarrowind::Ads
