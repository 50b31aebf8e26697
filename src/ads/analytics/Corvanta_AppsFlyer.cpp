/*
 * Starts the attribution service and reports ad revenue to it. Nothing is reported until
 * initAppsFlyer has run, because Track refuses while _initSent is false. The two revenue methods
 * bring mediated and direct ads into one AdRevenue form and share Track. The service's answers
 * come back through weak callbacks, which log them or hand on the messaging token.
 */
#include "ads/analytics/Corvanta_AppsFlyer.h"

#include "ads/Framework.h"
#include "engine/scene/Fields.h"

namespace Velmor::Tarrowind::Ads {
using Platform::Attribution;

REGISTER_COMPONENT(Corvanta_AppsFlyer);

// The fallback is not part of a scene, so its OnCreate is not run and _addedToScene stays false.
// initAppsFlyer then returns early, _initSent stays false too, and Track refuses all revenue.
// Callers therefore need no null check.
Corvanta_AppsFlyer& Corvanta_AppsFlyer::Instance() {
    static Corvanta_AppsFlyer bare;
    return Single::Instance() ? *Single::Instance() : bare;
}

void Corvanta_AppsFlyer::Describe(Engine::Fields& fields) {
    fields.Add(FIELDS(AppsFlyerDevKey, ItunesID));
}

void Corvanta_AppsFlyer::OnCreate() {
    BecomeInstance();
    _addedToScene = true;
}

void Corvanta_AppsFlyer::Start() {
    Services().attribution.OnRequestResponse(Weak(this, &Corvanta_AppsFlyer::AppsFlyerOnRequestResponse));
}

void Corvanta_AppsFlyer::initAppsFlyer(bool firebaseAvailable) {
    if (!_addedToScene)
        return Log("AppsFlyer Obj is Not Added to Scene.");
    Attribution::Setup setup{AppsFlyerDevKey, ItunesID, Facade().isTestModeEnabled};
    // These limits have to be in the setup before Start receives it.
    if (Facade().isChildDirected) {
        setup.collectTcfData = false;
        setup.consent = Attribution::GdprConsent{.dataUsage = false, .adsPersonalization = false};
    }
    Services().attribution.Start(setup, {Weak(this, &Corvanta_AppsFlyer::onConversionDataSuccess),
                                         Weak(this, &Corvanta_AppsFlyer::onConversionDataFail),
                                         Weak(this, &Corvanta_AppsFlyer::onAppOpenAttribution),
                                         Weak(this, &Corvanta_AppsFlyer::onAppOpenAttributionFailure)});
    Services().attribution.StartAdRevenue(setup.debug);
    // The token comes from the Firebase side, so it is asked for only when the caller reports that
    // as available.
    if (firebaseAvailable)
        Services().analytics.OnMessagingToken(Weak(this, &Corvanta_AppsFlyer::OnTokenReceived));
    // Set last, and only says that the start was requested; the outcome arrives later in the
    // callbacks.
    _initSent = true;
}

// Here ad_type is the format text supplied with the ad, whereas trackAdmobRevenue sends the
// enumerator's name.
void Corvanta_AppsFlyer::trackMaxRevenue(const Platform::AdInfo& info, AdFormats format) {
    const Platform::TextParameters extras{{"ad_unit", info.unit}, {"ad_type", info.format}};
    if (Track({info.networkName, "Max", info.revenue, "USD", extras}, format))
        Log("MMP Request Data Log Successful for Max Impression Data");
}

void Corvanta_AppsFlyer::trackAdmobRevenue(const Platform::AdValue& value, AdFormats format) {
    if (Track({"Admob", "Admob", InCurrency(value), value.currencyCode, {{"ad_type", Name(format)}}}, format))
        Log("MMP Request Data Log Successful for Admob Impression Data");
}

// Answers false when nothing was sent, so that the callers log success only for revenue that was
// passed on.
bool Corvanta_AppsFlyer::Track(const Attribution::AdRevenue& revenue, AdFormats format) const {
    if (!_initSent)
        return Refuse("Either AppsFlyer SDK is not Inited or AppsFlyer Corvanta Obj is Not Placed in Scene");
    Services().attribution.LogAdRevenue(revenue);
    // Compares enumerator positions: Banner is 0 and MedRect 1, so they send no view event, while
    // Interestitial, at 3, does if the extra events are on.
    if (format > AdFormats::MedRect && Facade().LogAFExtraEvents)
        Services().attribution.SendEvent("af_ad_view", {{"ad_type", Name(format)}});
    return true;
}

void Corvanta_AppsFlyer::onConversionDataSuccess(const std::string& conversionData) {
    Services().attribution.Log("onConversionDataSuccess", conversionData);
}

void Corvanta_AppsFlyer::onConversionDataFail(const std::string& error) {
    Services().attribution.Log("onConversionDataFail", error);
}

void Corvanta_AppsFlyer::onAppOpenAttribution(const std::string& attributionData) {
    Services().attribution.Log("onAppOpenAttribution: This method was replaced by UDL. This is a fake call.",
                               attributionData);
}

void Corvanta_AppsFlyer::onAppOpenAttributionFailure(const std::string& error) {
    Services().attribution.Log("onAppOpenAttributionFailure: This method was replaced by UDL. This is a fake call.",
                               error);
}

void Corvanta_AppsFlyer::AppsFlyerOnRequestResponse(int statusCode) {
    Services().attribution.Log("AppsFlyerOnRequestResponse", fmt::format(" status code {}", statusCode));
    Log("AppsFlyerOnRequestResponse status code {}", statusCode);
}

// Hands the messaging token to the attribution service as its uninstall token.
void Corvanta_AppsFlyer::OnTokenReceived(const std::string& token) {
    Services().attribution.SetUninstallToken(token);
}

} // namespace Velmor::Tarrowind::Ads
