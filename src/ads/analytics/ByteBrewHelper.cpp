/*
 * Passes ad, level and power-up events to the second analytics service and adds the current level
 * to them. OnCreate claims the instance, then Start initialises the service and begins asking for
 * its remote configuration. logLevelProgression stores the level number and type that later ad and
 * power-up events carry, so it has to be called before them; until then they carry "-1" and
 * "Default". Paid ads raise the counters, which the event that ends a level reports and the next
 * LevelStart clears.
 */
#include "ads/analytics/ByteBrewHelper.h"

#include "ads/Framework.h"
#include "engine/scene/Fields.h"
#include "platform/Device.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind::Ads {
using Platform::GameAnalytics;
namespace {

// The wait between two attempts to reach the remote configuration while the service is still
// initialising.
constexpr float fetchRetrySeconds = 3;

// Services() answers by value, so the reference returned here has to lead to an object outside
// that temporary.
GameAnalytics& Service() {
    return Services().gameAnalytics;
}

} // namespace

REGISTER_COMPONENT(ByteBrewHelper);

// The clock is stamped even when the service is disabled, so a level that ends without a
// LevelStart is timed from the creation of this component.
void ByteBrewHelper::OnCreate() {
    _levelStartTime = Engine::Time::Date();
    // The setting is tested first: a disabled helper neither claims the instance nor destroys its
    // object. An enabled one that finds another instance removes its own object.
    if (CheckEnabled() && !BecomeInstance())
        object().Destroy();
}

void ByteBrewHelper::Start() {
    if (!CheckEnabled())
        return;
    Service().Initialize();
    // This tests IsInitialized at once, so if the service needs longer to start, the first real
    // fetch comes with a retry 3 s or more later.
    fetchByteBrewRemoteConfig();
}

void ByteBrewHelper::log(std::string_view message) {
    spdlog::debug("Corvanta BB:: {}", message);
}

bool ByteBrewHelper::CheckEnabled() {
    if (!Facade().EnableByteBrew)
        log("ByteBrew is disabled in the Corvanta object's settings. Enable it before using it.");
    return Facade().EnableByteBrew;
}

// The setting is tested before the service, so a disabled helper never asks it to start. An event
// refused here is not queued.
bool ByteBrewHelper::CheckReady(std::string_view spelling) {
    return CheckEnabled() && (isByteBrewInitialized() || Refuse("{} has issues cannot log Event.", spelling));
}

// Answers false even when it has just asked for a new start, so the event being checked is lost
// while a later one may pass.
bool ByteBrewHelper::isByteBrewInitialized() {
    if (!CheckEnabled())
        return false;
    if (Service().IsInitialized())
        return true;
    Service().Initialize();
    return false;
}

// Keeps one callback: a later call replaces the earlier one, and a call made while the service is
// disabled stores nothing.
void ByteBrewHelper::setRemoteConfigOnSuccess(Action updated) {
    if (CheckEnabled())
        _customRemoteValuesMethod = std::move(updated);
}

// Each attempt tests the setting and the service afresh, and repeats itself through a timer until
// the service is initialised and the listener can be registered.
void ByteBrewHelper::fetchByteBrewRemoteConfig() {
    if (!CheckEnabled())
        return;
    if (Service().IsInitialized()) {
        log("Fetching Byte Brew Remote Values");
        return Service().OnRemoteConfigUpdated(Weak(this, &ByteBrewHelper::OnRemoteConfigUpdated));
    }
    log("Remote Failed. Trying Again.");
    // Without a network no further attempt is scheduled, and the chain ends until this method is
    // called again.
    if (Platform::Device::HasNetwork())
        After(fetchRetrySeconds, [this] { fetchByteBrewRemoteConfig(); });
}

void ByteBrewHelper::OnRemoteConfigUpdated() {
    log("Byte Brew Update Started");
    // Runs a copy, so that the callback may store a new one without destroying the function that
    // is running. The stored one is kept and runs again at the next update.
    if (const Action updated = _customRemoteValuesMethod)
        updated();
    else
        log("Bytebrew Remote Values are not Set.");
    log("Byte Brew Update End");
}

// Only paid ads are forwarded. The amount arrives in millionths and is sent as text in whole
// units: 2500000 micros become "2.5".
void ByteBrewHelper::logAdmobData(AdStatus status, AdFormats format, const std::string& placement,
                                  const Platform::AdValue& value) {
    if (!CheckReady("Bytebrew") || status != AdStatus::AdPaid)
        return;
    Service().CustomEvent(Name(status), {{"Placeholder", placement},
                                         {"LevelNo", _levelNumber},
                                         {"AdPlatform", "Admob"},
                                         {"Currency", value.currencyCode},
                                         {"Revenue", fmt::to_string(InCurrency(value))},
                                         {"LevelType", _levelType},
                                         {"AdFormat", Name(format)}});
    log("Admob Request Data Log Successful for ByteBrew for AdStatus " + Name(status));
    OnAdPaid(format, placement);
}

// Clicks and payments are forwarded, requests and failures are not. Only a payment goes on to
// OnAdPaid, so clicking an ad does not count it as watched.
void ByteBrewHelper::logMaxAdData(AdStatus status, AdFormats format, const std::string& placement,
                                  const Platform::AdInfo& info) {
    if (!CheckReady("ByteBrew") || (status != AdStatus::AdClick && status != AdStatus::AdPaid))
        return;
    Service().CustomEvent(Name(status), {{"Placeholder", placement},
                                         {"LevelNo", _levelNumber},
                                         {"AdSource", info.networkName},
                                         {"AdPlatform", "Max"},
                                         {"AdUnitName", info.unit},
                                         {"Currency", "USD"},
                                         {"Revenue", fmt::to_string(info.revenue)},
                                         {"LevelType", _levelType},
                                         {"AdFormat", Name(format)}});
    log("Max Request Data Log Successful fir ByteBrew for AdStatus " + Name(status));
    if (status == AdStatus::AdPaid)
        OnAdPaid(format, placement);
}

// Counts the ad, then sends the service's own ad event for the three formats matched here. A
// rewarded interstitial raises the video counter but gets no such event; MedRect and OpenAd get
// neither.
void ByteBrewHelper::OnAdPaid(AdFormats format, const std::string& placement) {
    AdWatched(format);
    if (format == AdFormats::Interestitial)
        Service().AdEvent(GameAnalytics::AdType::Interstitial, placement);
    else if (format == AdFormats::RewardedVideo)
        Service().AdEvent(GameAnalytics::AdType::Reward, placement);
    else if (format == AdFormats::Banner)
        Service().AdEvent(GameAnalytics::AdType::Banner, placement);
}

void ByteBrewHelper::AdWatched(AdFormats format) {
    if (!CheckEnabled())
        return;
    if (format == AdFormats::RewardedVideo || format == AdFormats::RewardedInterestitial)
        ++_totalRewardedVideoAds;
    else if (format == AdFormats::Interestitial)
        ++_totalInterestitialAds;
}

void ByteBrewHelper::ResetAds() {
    if (CheckEnabled())
        _totalInterestitialAds = _totalRewardedVideoAds = 0;
}

double ByteBrewHelper::TimeTakenInSeconds() const {
    return SecondsSince(_levelStartTime);
}

void ByteBrewHelper::logLevelProgression(LevelStatus status, LevelType type, int number, LevelFailReason reason) {
    if (!CheckEnabled())
        return;
    // Stored before the service is checked, so that later ad events name the right level even if
    // this event cannot be sent.
    _levelNumber = std::to_string(number);
    _levelType = Name(type);
    if (!CheckReady("ByteBrew"))
        return;

    Platform::TextParameters parameters{{"LevelNo", _levelNumber}, {"LevelType", _levelType}};
    // A start resets the clock and counters; the other statuses report them and leave them as they
    // are. Two paid interstitials and one paid video after a start make LevelComplete report
    // InterWatched "2" and RVWatched "1".
    if (status == LevelStatus::LevelStart) {
        _levelStartTime = Engine::Time::Date();
        ResetAds();
    } else {
        parameters.emplace_back("TimeTaken", fmt::to_string(TimeTakenInSeconds()));
        parameters.emplace_back("InterWatched", std::to_string(_totalInterestitialAds));
        parameters.emplace_back("RVWatched", std::to_string(_totalRewardedVideoAds));
    }
    if (status == LevelStatus::LevelFailed)
        parameters.emplace_back("FailReason", Name(reason));
    Service().CustomEvent(Name(status), parameters);

    using enum GameAnalytics::Progress;
    // A skipped level has no progression event and is reported by the custom event alone.
    switch (status) {
    case LevelStatus::LevelStart: Service().ProgressionEvent(Started, _levelType, _levelNumber); break;
    case LevelStatus::LevelFailed: Service().ProgressionEvent(Failed, _levelType, _levelNumber); break;
    case LevelStatus::LevelComplete: Service().ProgressionEvent(Completed, _levelType, _levelNumber); break;
    case LevelStatus::LevelSkip: break;
    }
    log(fmt::format("{} {} {}: {} interstitials and {} videos in {} s", Name(status), _levelType, number,
                    _totalInterestitialAds, _totalRewardedVideoAds, TimeTakenInSeconds()));
}

void ByteBrewHelper::logPowerUpUsage(PowerUpNames standardName, const std::string& gameName) {
    if (CheckReady("Bytebrew"))
        Service().CustomEvent("PowerUpUsed", {{"StandardPowerUpName", Name(standardName)},
                                              {"LevelNo", _levelNumber},
                                              {"LevelType", _levelType},
                                              {"GamePowerUpName", gameName}});
}

void ByteBrewHelper::logEvent(const std::string& name) {
    if (CheckEnabled())
        Service().CustomEvent(name);
}

void ByteBrewHelper::logCustomEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    if (CheckEnabled())
        Service().CustomEvent(name, {{parameter, value}});
}

} // namespace Velmor::Tarrowind::Ads
