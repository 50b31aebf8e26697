#pragma once

#include "ads/Corvanta.h"

namespace Engine {
class SceneLoad;
}

namespace Velmor::Tarrowind::Ads {

/// From the launch until the next scene takes over, in two strands. Consent starts the analytics service, whose fetch
/// starts the open-ad manager, which hands over. The SDKs are initialised 5 s after the launch whatever happens.
class StartUp {
public:
    void Begin();
    void Update();

    void InitializeSdks(Platform::AdPosition admobPosition, Platform::AdViewPosition maxPosition);
    /// Starts the open-ad manager should the analytics service not have done so in time.
    void StartBackupTimer();
    void StartOpenAds(const std::string& caller);
    /// Lets the next scene take over, now or as soon as it is being loaded.
    void HandOver();

    bool StartFirebaseInitialization = false;
    Action SDKInitSuccessCallback;

private:
    Engine::Routine LoadSceneForMainMenu();
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void OnConsentFormDone(const std::optional<std::string>& error);

    std::shared_ptr<Engine::SceneLoad> _nextScene;
    bool _handOverWanted = false;
    bool _consentRefused = false;
    bool _runOnce = false;
};

} // namespace Velmor::Tarrowind::Ads
