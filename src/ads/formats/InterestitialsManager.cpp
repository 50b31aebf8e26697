/*
 * Loads and shows interstitials from AdMob or Max, and can follow a Max ad with a second one from
 * another unit. ShowInterestitial tests the configuration, stores the callback and hands over to
 * the network, whose close event then leads to the callback and to new loads. Three flags, one for
 * each source, say whether a load is needed, and loadInterestitials requests what is missing. Open
 * ads are paused right before an ad is shown, and the close and display failure handlers enable
 * them again. Start has to run before the first load is answered, as it sets the handlers.
 */
#include "ads/formats/InterestitialsManager.h"

#include "ads/Framework.h"
#include "ads/analytics/Corvanta_AppsFlyer.h"
#include "engine/scene/Fields.h"

namespace Velmor::Tarrowind::Ads {
using Platform::AdInfo;
using Platform::AdKind;
using Platform::AdValue;
namespace {

constexpr AdFormats format = AdFormats::Interestitial;

const std::string& FirstUnit() {
    return Facade().ApplovoinInterestitialUnitID;
}

const std::string& SecondUnit() {
    return Facade().ApplovoinInterestitialUnitIDWithoutAdmob;
}

int NumberOf(const std::string& unit) {
    return unit == FirstUnit() ? 1 : 2;
}

void ReportAdmob(AdStatus status, const std::optional<AdValue>& value = {}) {
    Firebase().logAdmobData(status, format, Facade().Placeholder_Inter, value);
}

void ReportMax(AdStatus status, const std::optional<AdInfo>& info = {}) {
    Firebase().logMaxAdData(status, format, Facade().Placeholder_Inter, info);
}

void AdmobOnClicked() {
    Log("AdmobInterHandleAdClicked event received");
    ReportAdmob(AdStatus::AdClick);
}

// The paid event, not the opening, stamps the time and marks an ad as showing; AdmobOnClosed takes
// the mark away.
void AdmobOnPaid(const AdValue& value) {
    StampLastAd();
    Facade().AdShowingAtTheMoment = true;
    ReportAdmob(AdStatus::AdPaid, value);
    Corvanta_AppsFlyer::Instance().trackAdmobRevenue(value, format);
}

void MaxOnAdRevenuePaidEvent(const AdInfo& info) {
    Firebase().LogImpression(info);
    StampLastAd();
    Facade().AdShowingAtTheMoment = true;
    ReportMax(AdStatus::AdPaid, info);
    Corvanta_AppsFlyer::Instance().trackMaxRevenue(info, format);
}

} // namespace

REGISTER_COMPONENT(InterestitialsManager);

void InterestitialsManager::OnCreate() {
    BecomeInstance();
}

void InterestitialsManager::Start() {
    _admobAd.loaded = [this](const AdmobSlot::Ad&) {
        Log("AdmobInterHandleAdLoaded event received");
        _admobAdAvailable = true;
    };
    _admobAd.loadFailed = [this](const std::string& error) {
        Log("AdmobInterHandleFailedToReceiveAd event received with message: {}", error);
        _admobAdAvailable = false;
    };
    _admobAd.handlers = {
        .opened = Logging("AdmobInterHandleAdOpening event received"),
        .closed = Weak(this, &InterestitialsManager::AdmobOnClosed),
        .impressionRecorded = Logging("AdmobInterHandleAdRecorded event received"),
        .clicked = Weak(this, AdmobOnClicked),
        .failedToOpen = Weak(this, &InterestitialsManager::AdmobOnFailedToOpen),
        .paid = Weak(this, AdmobOnPaid),
    };

    Platform::MediatedAds::Handlers max{
        .loaded = Weak(this, &InterestitialsManager::MaxOnInterstitialLoadedEvent),
        .displayed = Weak(this, [](const AdInfo&) { Log("InterHandleAdOpening event received"); }),
        .clicked = Weak(this, [](const AdInfo& info) { ReportMax(AdStatus::AdClick, info); }),
        .paid = Weak(this, MaxOnAdRevenuePaidEvent),
        .hidden = Weak(this, &InterestitialsManager::MaxOnInterstitialHiddenEvent),
        .loadFailed = Weak(this, &InterestitialsManager::MaxOnInterstitialLoadFailedEvent),
        .displayFailed = Weak(this, &InterestitialsManager::MaxOnInterstitialAdFailedToDisplayEvent),
    };
    // One set of handlers serves both Max units, so the load, hide and failure handlers tell them
    // apart by the unit they are given.
    Services().mediatedAds.SetHandlers(AdKind::Interstitial, std::move(max));
    Log("Max Callbacks Added.");
}

void InterestitialsManager::Update() {
    // AdMob's close only sets a flag and the callback runs here, while the Max close runs it
    // straight from its handler.
    if (Take(_admobAdClosed))
        RunOnce(_closedCallBack);
}

bool InterestitialsManager::ShowInterestitial(Action closed) {
    Corvanta& facade = Facade();
    _interTemp = Placements().getPlceHolderObj(facade.Placeholder_Inter);
    if (!_interTemp)
        return Refuse("Inter Json Object is Null. Check JSON");
    const AdType inter = _interTemp->Inter;
    if (!inter.Enabled)
        return Refuse("Inter are Disabled from Json for Placeholder: {}", Name(facade.Placeholder_Inter));
    // With StartFromSession at 3, session 2 is refused and session 3 goes on.
    if (facade.SDKsessionNumber < inter.StartFromSession)
        return Refuse("Inters Cannot be Shown Due to Session Number. {}/{}", inter.StartFromSession,
                      facade.SDKsessionNumber);
    // An empty callback leaves the stored one in place; the follow-up call for a double ad passes
    // none.
    if (closed)
        _closedCallBack = std::move(closed);

    // Take stands first, so the flag is used up even when the placement itself asks for a double
    // ad. The branch returns before the time check, which matters for a second ad: the first one's
    // close has just called StampLastAd.
    if (Take(_showDoubleAd) || inter.Network == Networks::doubleAd) {
        if (!ShowFromMax(SecondUnit()))
            return Refuse("Double Ad is Not Loaded.");
        Log("Showing D Ad or Showing MID 3");
        return true;
    }
    if (!facade.canShowInterBecauseOfTimeCheck())
        return Refuse("Cannot Show Ads because of time.");
    if (inter.onAdmob() ? ShowFromAdmob() : ShowFromMax(FirstUnit()))
        return true;

    Log("{} Inter Ad Failed to Show.", inter.onAdmob() ? "Admob" : "Max");
    inter.onAdmob() ? ReportAdmob(AdStatus::AdFailedToShow) : ReportMax(AdStatus::AdFailedToShow);
    loadInterestitials();
    return false;
}

bool InterestitialsManager::ShowFromAdmob() {
    if (!_admobAd.CanShow())
        return false;
    Facade().pauseOpenAdsTemporarily();
    _admobAd.Show();
    return true;
}

bool InterestitialsManager::ShowFromMax(const std::string& unit) {
    if (!Services().mediatedAds.IsReady(unit))
        return false;
    Facade().pauseOpenAdsTemporarily();
    Services().mediatedAds.Show(AdKind::Interstitial, unit);
    return true;
}

// Answers for readiness alone; the on switch, the session and the time are tested by
// ShowInterestitial. A no also sends requests for the ads that are missing.
bool InterestitialsManager::isInterestitialReadyToShow(Placeholders placement) {
    _interTemp = Placements().getPlceHolderObj(placement);
    if (!_interTemp)
        return false;
    const bool ready = _interTemp->Inter.onAdmob() ? _admobAd.CanShow() : Services().mediatedAds.IsReady(FirstUnit());
    if (!ready)
        loadInterestitials();
    return ready;
}

void InterestitialsManager::loadInterestitials() {
    Log("Trying to Load Interestitials.");
    if (Placements().areInterAdmob && !_admobAdAvailable) {
        ReportAdmob(AdStatus::AdRequest);
        loadAdmobInterAd();
        Log("Call Sent to Load Admob Inter 1");
    }
    if (Placements().areInterMax && !_maxAdAvailable) {
        RequestFromMax(FirstUnit());
        Log("Call Sent to Load Max Inter 1");
    }
    if (Placements().DoubleAdsEnabled && !_doubleAdAvailable) {
        RequestFromMax(SecondUnit());
        Log("Call Sent to Load Max Inter 2");
    }
}

void InterestitialsManager::loadAdmobInterAd() {
    _admobAd.Drop();
    // Set with the request already, so the flag means requested or held and repeated calls to
    // loadInterestitials send one load. It comes before Load, or a failure answered at once would
    // be overwritten.
    _admobAdAvailable = true;
    _admobAd.Load(Facade().AdmobInterID);
}

void InterestitialsManager::loadMaxAd() {
    // The flag goes up while the load is still under way, so another call does not ask twice; a
    // failed load takes it down again.
    if (!std::exchange(_maxAdAvailable, true)) {
        RequestFromMax(FirstUnit());
        Log("Call Sent to Load Max Inter For the First Time");
    }
    if (Placements().DoubleAdsEnabled && !_doubleAdAvailable) {
        RequestFromMax(SecondUnit());
        Log("Call Sent to Load Max Inter 2 For the First Time");
    }
}

void InterestitialsManager::RequestFromMax(const std::string& unit) {
    Services().mediatedAds.Load(AdKind::Interstitial, unit);
    ReportMax(AdStatus::AdRequest);
}

// Returns a reference so that callers can set the flag. Any unit that is not the first falls to
// the double ad's flag.
bool& InterestitialsManager::availabilityOf(const std::string& maxUnit) {
    return maxUnit == FirstUnit() ? _maxAdAvailable : _doubleAdAvailable;
}

void InterestitialsManager::RetryWithout(const std::string& maxUnit) {
    // Cleared before the wait, or loadInterestitials would pass over this unit. Both units draw on
    // one backoff: if the first fails and then the second, the waits are 2 and 4 seconds.
    availabilityOf(maxUnit) = false;
    After(_backoff.NextDelay(), [this] { loadInterestitials(); });
}

void InterestitialsManager::AdmobOnClosed() {
    // Has to come before loadInterestitials, which would otherwise take the ad as still there and
    // request nothing from AdMob.
    _admobAdAvailable = false;
    Log("AdmobInterHandleAdClosed event received");
    StampLastAd();
    loadInterestitials();
    Facade().AdShowingAtTheMoment = false;
    _admobAdClosed = true;
    Facade().enableOpenAdsWhichWereTemporarilyPaused();
}

// Sends no load itself; the next show or readiness check that finds no ad ready does.
void InterestitialsManager::AdmobOnFailedToOpen(const std::string& error) {
    Log("AdmobInterHandleAdFailedToShowAd event received with error: {}", error);
    _admobAdAvailable = false;
    Facade().enableOpenAdsWhichWereTemporarilyPaused();
}

void InterestitialsManager::MaxOnInterstitialLoadedEvent(const AdInfo& info) {
    availabilityOf(info.unit) = true;
    Log("Max Inter Ad Loaded {}", NumberOf(info.unit));
}

void InterestitialsManager::MaxOnInterstitialLoadFailedEvent(const std::string& unit, const std::string& error) {
    Log("InterHandleFailedToReceiveAd event received with message: {}", error);
    Log("Max Inter Ad Load Failed {}", NumberOf(unit));
    RetryWithout(unit);
}

void InterestitialsManager::MaxOnInterstitialAdFailedToDisplayEvent(const std::string& unit, const std::string&) {
    Facade().enableOpenAdsWhichWereTemporarilyPaused();
    RetryWithout(unit);
}

void InterestitialsManager::MaxOnInterstitialHiddenEvent(const AdInfo& info) {
    Corvanta& facade = Facade();
    Log("InterHandleAdClosed event received");
    StampLastAd();
    facade.AdShowingAtTheMoment = false;
    RunOnce(_closedCallBack);
    facade.enableOpenAdsWhichWereTemporarilyPaused();

    // Cleared before the paths below, so that loadInterestitials requests the closed unit again.
    availabilityOf(info.unit) = false;
    // A second ad ends the chain here, or its close could bring yet another one.
    if (info.unit != FirstUnit())
        return loadInterestitials();
    // With DoubleAds on, the first unit's close sets _showDoubleAd, which makes ShowInterestitial
    // take the second unit. When that one closes, loadInterestitials requests whichever units are
    // switched on and still missing.
    if (_interTemp && _interTemp->Inter.DoubleAds && _interTemp->Inter.Network != Networks::doubleAd) {
        _showDoubleAd = true;
        Log("Showing Double Ads. For {}", Name(facade.Placeholder_Inter));
        ShowInterestitial();
    } else {
        Log("No Double Ads Enabled.{}", Name(facade.Placeholder_Inter));
        loadInterestitials();
    }
}

} // namespace Velmor::Tarrowind::Ads
