#pragma once

#include "ads/Corvanta.h"
#include "platform/services/DirectAds.h"
#include "platform/services/MediatedAds.h"

namespace Velmor::Tarrowind::Ads {

/// Mirrors the events to the second analytics service, and counts the ads watched in each level. While the facade's
/// `EnableByteBrew` is off there is no instance, or its operations only log that.
class ByteBrewHelper final : public Engine::Component, public Single<ByteBrewHelper> {
public:
    void logAdmobData(AdStatus status, AdFormats format, const std::string& placement, const Platform::AdValue& value);
    void logMaxAdData(AdStatus status, AdFormats format, const std::string& placement, const Platform::AdInfo& info);
    void logLevelProgression(LevelStatus status, LevelType type, int number, LevelFailReason reason);
    void logPowerUpUsage(PowerUpNames standardName, const std::string& gameName);
    void logEvent(const std::string& name);
    void logCustomEvent(const std::string& name, const std::string& parameter, const std::string& value);

    void AdWatched(AdFormats format);
    void ResetAds();
    double TimeTakenInSeconds() const;

    /// Asks the SDK to start again when it answers false.
    bool isByteBrewInitialized();
    void setRemoteConfigOnSuccess(Action updated);
    void fetchByteBrewRemoteConfig();
    /// Only a platform that asks for tracking consent starts the SDK late.
    void initializeForiOS() {}

    static void log(std::string_view message);

private:
    void OnCreate() override;
    void Start() override;

    static bool CheckEnabled();
    /// `spelling` is the service's name in the line that is logged when it is not ready.
    bool CheckReady(std::string_view spelling);
    void OnAdPaid(AdFormats format, const std::string& placement);
    void OnRemoteConfigUpdated();

    int _totalInterestitialAds = 0;
    int _totalRewardedVideoAds = 0;
    std::string _levelNumber = "-1";
    std::string _levelType = "Default";
    Corvanta::Date _levelStartTime;
    Action _customRemoteValuesMethod;
};

} // namespace Velmor::Tarrowind::Ads
