/*
 * Sends ad, level, power-up and custom events to Firebase, after offering them to ByteBrewHelper
 * where that is enabled, and reads remote values. The level stored by logLevelProgression is added
 * to later ad and power-up events, so it has to be reported before them. Ad, level and power-up
 * events also depend on enableFirebaseLogs; named events need only a ready Firebase. The event
 * methods catch standard exceptions and log them, so a failed report does not reach the game. The
 * session count kept here decides whether open ads may show at launch.
 */
#include "ads/analytics/FirebaseManager.h"

#include "ads/Framework.h"
#include "ads/analytics/ByteBrewHelper.h"
#include "platform/Settings.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind::Ads {
namespace {

// The session count is stored under this key between launches, so changing the key would start the
// count again.
constexpr char sessionKey[] = "SDKsessionNumber";
constexpr char notApplicable[] = "N.A";

/// Null while events are not mirrored.
ByteBrewHelper* Mirror() {
    // Also null when the setting is on but no helper has claimed the instance, so callers have to
    // test the result each time.
    return Facade().EnableByteBrew ? ByteBrewHelper::Instance().get() : nullptr;
}

// Logs a line at each refusal. Named events and LogImpression do not pass through here and are
// sent whatever this setting says.
bool CheckCustomLogs() {
    if (!Facade().enableFirebaseLogs)
        spdlog::debug("Firebase Custom Logs are Disabled. No Custom event will be logged.");
    return Facade().enableFirebaseLogs;
}

/// No caller is ever disturbed by an event that cannot be logged.
void LogFailure(std::string_view what, const std::exception& failure) {
    Log("Firebasebase Exception while logging {} {}", what, failure.what());
}

template <class Value>
void LogRemoteRead(const std::string& key, const Value& value) {
    Log("Getting Remote Value for Key: {} Value:{}", key, value);
}

} // namespace

// What SendAdEvent needs from either ad source. Fields that a source cannot fill keep "N.A", so
// the event has the same parameters in each case; the platform has no default and each sender
// names it.
struct FirebaseManager::AdDetails {
    std::string platform;
    std::string placement = notApplicable;
    std::string source = notApplicable;
    std::string unit = notApplicable;
    std::string currency = notApplicable;
    std::optional<double> revenue;
};

// The facade owns the manager, so this can be used only while the facade exists.
FirebaseManager& FirebaseManager::Instance() {
    return Facade().firebase();
}

// Stores both callbacks for later use; a second call replaces the pair, also with empty ones.
void FirebaseManager::setFirebaseRemoteValuesGameLogicFN(Corvanta::DefaultsFiller addDefaults, Action fetched) {
    _remote.addGameDefaults = std::move(addDefaults);
    _remote.gameValuesFetched = std::move(fetched);
}

// The mirror is served before the Firebase checks, so turning Firebase's custom logs off does not
// silence it. It needs a value, though, so an event without one goes to Firebase alone.
void FirebaseManager::logAdmobData(AdStatus status, AdFormats format, Placeholders placement,
                                   const std::optional<Platform::AdValue>& value) try {
    if (value && Mirror())
        Mirror()->logAdmobData(status, format, Name(placement), *value);
    if (!CheckCustomLogs() || !CheckReady())
        return;

    AdDetails details{"Admob", Name(placement)};
    if (status == AdStatus::AdPaid) {
        // value() throws if a paid event comes without an amount. The handler below then logs the
        // failure and nothing is sent to Firebase; the plain dereference on the next line relies
        // on this check.
        details.currency = value.value().currencyCode;
        details.revenue = InCurrency(*value);
    }
    SendAdEvent(status, format, details);
    Log("Admob Ad Data Log to Firebase Successful for event {}", Name(status));
} catch (const std::exception& failure) {
    LogFailure("AdmobData " + Name(status), failure);
}

// The mirror comes before the filters, so banner data and requests that are kept from Firebase
// still reach the helper when info is present.
void FirebaseManager::logMaxAdData(AdStatus status, AdFormats format, Placeholders placement,
                                   const std::optional<Platform::AdInfo>& info) try {
    if (info && Mirror())
        Mirror()->logMaxAdData(status, format, Name(placement), *info);
    if (!CheckCustomLogs())
        return;
    if (status == AdStatus::AdRequest && !logAdRequests)
        return Log("Not logging ADREQUESTS to FB");
    if (format == AdFormats::Banner && !logBannerAdData)
        return Log("Not logging BannerAd Data to FB");
    // Tested after the filters, so that an event which would be dropped anyway does not log that
    // Firebase has issues.
    if (!CheckReady())
        return;

    // Requests and failures do not need info: only platform and currency are filled in, and the
    // rest stays "N.A". Clicks and payments take everything from info, and without it are logged
    // as an integration problem instead of sent.
    if (status == AdStatus::AdRequest || status == AdStatus::AdFailedToShow)
        SendAdEvent(status, format, {.platform = "Max", .currency = "USD"});
    else if (info)
        SendAdEvent(status, format, {"Max", Name(placement), info->networkName, info->unit, "USD", info->revenue});
    else
        return Log("Critical Issue Found, Max Data is Null and AdStatus is no Requesting. Check Integration.");
    Log("Max Request Data Log Successful to Firebase with Event {}", Name(status));
} catch (const std::exception& failure) {
    LogFailure("MaxData", failure);
}

void FirebaseManager::SendAdEvent(AdStatus status, AdFormats format, const AdDetails& details) const {
    using Platform::EventValue;
    // The value parameter is a number when there is revenue and the text "N.A" when there is none.
    const Platform::EventParameters parameters{
        {"Placeholder", details.placement},
        {"LevelNo", _currentLevelNumber},
        {"AdSource", details.source},
        {"AdPlatform", details.platform},
        {"AdUnitName", details.unit},
        {"Currency", details.currency},
        {"value", details.revenue ? EventValue(*details.revenue) : EventValue(notApplicable)},
        {"LevelNo", _currentLevelNumber},
        {"LevelType", _currentLevelType},
        {"AdFormat", Name(format)},
    };
    Services().analytics.LogEvent(Name(status), parameters);
    // Paid revenue also goes into the user's level value. Both callers fill in the revenue for a
    // paid ad before they get here, so value() finds one.
    if (status == AdStatus::AdPaid)
        Facade().updateUserLevelLTV(static_cast<float>(details.revenue.value()), Name(format));
}

// Sends mediated revenue under Firebase's own ad_impression name, beside the AdPaid event of
// logMaxAdData. It returns silently when Firebase is not ready.
void FirebaseManager::LogImpression(const Platform::AdInfo& info) {
    if (!isFirebaseOkToUse())
        return;
    const Platform::EventParameters parameters{
        {"ad_platform", "AppLovin"}, {"ad_source", info.networkName}, {"ad_unit_name", info.unit},
        {"ad_format", info.format},  {"value", info.revenue},         {"currency", "USD"},
    };
    Services().analytics.LogEvent("ad_impression", parameters);
}

void FirebaseManager::logEvent(const std::string& name) try {
    if (Mirror())
        Mirror()->logEvent(name);
    SendNamed(name, {});
} catch (const std::exception& failure) {
    LogFailure("Event", failure);
}

void FirebaseManager::logEventWithStringValueParameter(const std::string& name, const std::string& parameter,
                                                       const std::string& value) try {
    if (Mirror())
        Mirror()->logCustomEvent(name, parameter, value);
    // An empty name or value does not drop the event: it is sent without parameters, because half
    // a pair would tell nothing.
    parameter.empty() || value.empty() ? SendNamed(name, {}) : SendNamed(name, {{parameter, value}});
} catch (const std::exception& failure) {
    LogFailure("String Param Event", failure);
}

void FirebaseManager::logEventWithIntValueParameter(const std::string& name, const std::string& parameter,
                                                    int value) try {
    if (Mirror())
        Mirror()->logCustomEvent(name, parameter, std::to_string(value));
    // Only an empty parameter name removes the pair; a value of 0 is sent like any other. The int
    // is widened to the 64-bit type that event values hold.
    parameter.empty() ? SendNamed(name, {}) : SendNamed(name, {{parameter, int64_t{value}}});
} catch (const std::exception& failure) {
    LogFailure("Event Int Param", failure);
}

void FirebaseManager::SendNamed(const std::string& name, const Platform::EventParameters& parameters) const {
    if (!isFirebaseOkToUse())
        return Log("Firebase is not Ready to use for Analytics.");
    Services().analytics.LogEvent(name, parameters);
    // This return also protects front() below, which needs at least one parameter. The callers
    // pass none or one, so logging the first shows them all.
    if (parameters.empty())
        return Log("FBEvent Loged: {}", name);
    const auto& [parameter, value] = parameters.front();
    Log("FBEvent Loged Parameterized: {} {} {}", name, parameter,
        std::visit([](const auto& held) { return fmt::to_string(held); }, value));
}

void FirebaseManager::logLevelProgression(LevelStatus status, LevelType type, int number, LevelFailReason reason) try {
    Log("ProgressionEvent::{}:{}:{}: {}", Name(status), Name(type), number, Name(reason));
    // Stored before anything is sent, so that later events name this level even if a service fails
    // or is not ready.
    _currentLevelNumber = number;
    _currentLevelType = Name(type);
    if (Facade().LogAFExtraEvents)
        Services().attribution.SendEvent("af_level_achieved", {{"af_level", std::to_string(number)}});
    if (Mirror())
        Mirror()->logLevelProgression(status, type, number, reason);
    if (CheckCustomLogs() && CheckReady())
        Services().analytics.LogEvent(
            Name(status),
            {{"LevelType", _currentLevelType}, {"LevelNo", _currentLevelNumber}, {"LevelFailReason", Name(reason)}});
} catch (const std::exception& failure) {
    LogFailure("progressions", failure);
}

void FirebaseManager::logPowerUpUsage(PowerUpNames standardName, const std::string& gameName) try {
    if (Mirror())
        Mirror()->logPowerUpUsage(standardName, gameName);
    if (!CheckCustomLogs())
        return;
    Log("PowerUp Used::: {}:::{}LevelNo:{}LevelType:{}", Name(standardName), gameName, _currentLevelNumber,
        _currentLevelType);
    // Tested after the log line above, so the use of a power-up shows in the log even when
    // Firebase cannot take the event.
    if (CheckReady())
        Services().analytics.LogEvent("PowerUpUsed", {{"LevelType", _currentLevelType},
                                                      {"LevelNo", _currentLevelNumber},
                                                      {"StandardPowerUpName", Name(standardName)},
                                                      {"GamePowerUpName", gameName}});
} catch (const std::exception& failure) {
    LogFailure("PowerUp Usage", failure);
}

// The same answer as isFirebaseOkToUse, with a log line when it is false.
bool FirebaseManager::CheckReady() const {
    return isFirebaseOkToUse() || Refuse("Firebase has issues cannot log Event.");
}

// The source is chosen at each call, so one key can answer the fallback early in a run and the
// remote value later. A caller that keeps an early answer keeps the fallback.
int64_t FirebaseManager::getRemoteLong(const std::string& key, int64_t fallback) const {
    const int64_t value = isFirebaseOkToUse() ? Services().remoteConfig.GetLong(key) : fallback;
    LogRemoteRead(key, value);
    return value;
}

bool FirebaseManager::getRemoteValuebool(const std::string& key, bool fallback) const {
    const bool value = isFirebaseOkToUse() ? Services().remoteConfig.GetBool(key) : fallback;
    LogRemoteRead(key, Truth(value));
    return value;
}

double FirebaseManager::getValueDouble(const std::string& key, double fallback) const {
    LogRemoteRead(key, fallback);
    return isFirebaseOkToUse() ? Services().remoteConfig.GetDouble(key) : fallback;
}

std::string FirebaseManager::getValueString(const std::string& key, const std::string& fallback) const {
    LogRemoteRead(key, fallback);
    return isFirebaseOkToUse() ? Services().remoteConfig.GetString(key) : fallback;
}

// Compares the session count with the configured one, so updateSessionNumber has to run first.
// With LaunchOpenAdSessionNumber at 3, sessions 1 and 2 are refused and the third and later ones
// pass, provided ShowOnLaunch is on.
bool FirebaseManager::shouldShowOpenAdsOnStartUpBasedOnSessionNumber() const {
    const AdType openAd = Placements().openAd();
    if (!openAd.ShowOnLaunch || Facade().SDKsessionNumber < openAd.LaunchOpenAdSessionNumber)
        return Refuse("OpenAds are Disabled because of Session Numbers.");
    Log("Session Check Matched for OpenAds. Should Show OpenAds.");
    return true;
}

// Counts one session per call, so it has to run once in a launch.
void FirebaseManager::updateSessionNumber() {
    int& number = Facade().SDKsessionNumber;
    // The current number is the default when nothing is stored: on a first launch 0 becomes 1.
    // Capping at one below the largest int before adding keeps the sum from overflowing, so a
    // stored 2147483647 stays 2147483647.
    number = std::min(Platform::Settings::GetInt(sessionKey, number), std::numeric_limits<int>::max() - 1) + 1;
    Platform::Settings::SetInt(sessionKey, number);
    Log("User Session No is {}", number);
}

} // namespace Velmor::Tarrowind::Ads
