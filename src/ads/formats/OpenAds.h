#pragma once

#include "ads/Corvanta.h"

namespace Velmor::Tarrowind::Ads {

/// Shows an ad at the launch and when the player comes back. The manager of the configured network also starts both
/// SDKs, sends the first loads of the other formats, and decides when the first scene hands over.
///
/// Callbacks only raise flags, which `Update` acts on in a fixed order.
class OpenAds : public Engine::Component {
public:
    static OpenAds& Configured();

    bool CallFromFirebase_StartOpenAdFuntionality = false;

    /// Starts the SDKs when an ad is due at this launch.
    virtual void InternalOpeanAdOnStartup() = 0;
    virtual void LoadOpenAds() = 0;
    void showOpenAds();
    virtual void showOpenAdInternal() = 0;
    void delayLoadCall() { _loadWanted = true; }
    void StopStartUpWait() { _startUpWait.Cancel(); }

    bool IsOpenAdAvailable() const;
    bool shouldShowOpenAdOnAppStateChanged() const;
    void checkForOpenAdsOnStateChanged(bool focus);

protected:
    enum class MaxPrivacy { ConsentGranted, DoNotSellForChildren };

    static bool OnSplashScene();
    /// Lets the first interstitial follow at once.
    static void RunOutInterstitialTimer();
    static void InitializeMax(MaxPrivacy privacy, Action done);
    static void ApplyDebuggerRule();

    /// Once the network's own SDK is up. True when it asks for the launch ad to be loaded.
    bool RequestLaunchAd();
    void OnMaxInitialized();
    void StopWaitingIfOnSplash() { _stopWaiting |= OnSplashScene(); }

    void OnAdLoaded();
    void OnAdLoadFailed(const std::string& error);
    void OnAdOpened();
    void OnAdClosed();
    void OnAdFailedToPresent(const std::string& error);

    bool _admobInitialized = false;
    /// The next ad to close is the launch's, and does not hold the first interstitial back.
    bool _closeLeavesTimerRunOut = false;

private:
    virtual void StartSdksWithoutLaunchAd() = 0;
    virtual void SendFirstAdmobInterstitialLoads() = 0;
    virtual void SendFirstMaxInterstitialLoads() = 0;
    virtual bool holdsAd() const = 0;

    void Update() override;

    void SendFirstAdmobLoads();
    void SendFirstMaxLoads();
    void StartWithLaunchAd();
    void StartWithoutLaunchAd();
    void EndStartUpWait();
    Engine::Routine ShowAfter(float realSeconds);

    Corvanta::Date _loadTime;
    Engine::Task _startUpWait;
    bool _isShowingOpenAd = false;
    bool _openAdIsShownOnceOnStart = false;

    bool _maxInitialized = false;
    bool _dismissed = false;
    bool _loadWanted = false;
    bool _showWanted = false;
    bool _stopWaiting = false;
    bool _shouldSetMainMenu = false;
};

} // namespace Velmor::Tarrowind::Ads
