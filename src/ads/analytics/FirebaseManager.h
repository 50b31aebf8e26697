#pragma once

#include "ads/Corvanta.h"
#include "ads/analytics/RemoteSetup.h"
#include "platform/services/DirectAds.h"
#include "platform/services/EventParameters.h"
#include "platform/services/MediatedAds.h"

namespace Velmor::Tarrowind::Ads {

/// The hub of the framework's events, and its remote configuration. An event is first mirrored to ByteBrew, if that is
/// on; then it is sent if the service is ready, and otherwise lost.
class FirebaseManager {
public:
    static constexpr char internetCheckKey[] = "EnableNoInternetCheck";

    static FirebaseManager& Instance();

    void InitializeFirebase() { _remote.Begin(); }
    bool isFirebaseOkToUse() const { return _remote.ready(); }
    void setFirebaseRemoteValuesGameLogicFN(Corvanta::DefaultsFiller addDefaults, Action fetched);

    void logAdmobData(AdStatus status, AdFormats format, Placeholders placement,
                      const std::optional<Platform::AdValue>& value = {});
    void logMaxAdData(AdStatus status, AdFormats format, Placeholders placement,
                      const std::optional<Platform::AdInfo>& info = {});
    /// Sends "ad_impression" if the service is ready, whatever the log switches say.
    void LogImpression(const Platform::AdInfo& info);
    void logEvent(const std::string& name);
    void logEventWithStringValueParameter(const std::string& name, const std::string& parameter,
                                          const std::string& value);
    void logEventWithIntValueParameter(const std::string& name, const std::string& parameter, int value);
    void logLevelProgression(LevelStatus status, LevelType type, int number, LevelFailReason reason);
    void logPowerUpUsage(PowerUpNames standardName, const std::string& gameName);

    int64_t getRemoteLong(const std::string& key, int64_t fallback) const;
    bool getRemoteValuebool(const std::string& key, bool fallback) const;
    double getValueDouble(const std::string& key, double fallback) const;
    std::string getValueString(const std::string& key, const std::string& fallback) const;
    const LTVData& thresholds() const { return _remote.thresholds(); }

    bool shouldShowOpenAdsOnStartUpBasedOnSessionNumber() const;
    void updateSessionNumber();

    /// These two filter the events of MAX only.
    bool logAdRequests = false;
    bool logBannerAdData = false;
    bool canCallStartUpScene = true;

private:
    struct AdDetails;

    bool CheckReady() const;
    void SendAdEvent(AdStatus status, AdFormats format, const AdDetails& details) const;
    void SendNamed(const std::string& name, const Platform::EventParameters& parameters) const;

    RemoteSetup _remote;
    int64_t _currentLevelNumber = -1;
    std::string _currentLevelType = "Default";
};

} // namespace Velmor::Tarrowind::Ads
