#pragma once

#include "ads/Single.h"
#include "ads/Terms.h"
#include "engine/scene/Component.h"
#include "platform/services/Attribution.h"
#include "platform/services/DirectAds.h"
#include "platform/services/MediatedAds.h"

namespace Velmor::Tarrowind::Ads {

/// Reports ad revenue to the attribution service. What is earned before the service has started is not reported.
class Corvanta_AppsFlyer final : public Engine::Component, public Single<Corvanta_AppsFlyer> {
public:
    /// Where the scene has none, one that refuses to start or report.
    static Corvanta_AppsFlyer& Instance();

    void initAppsFlyer(bool firebaseAvailable);
    void trackMaxRevenue(const Platform::AdInfo& info, AdFormats format);
    void trackAdmobRevenue(const Platform::AdValue& value, AdFormats format);

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
    void AppsFlyerOnRequestResponse(int statusCode);
    void OnTokenReceived(const std::string& token);

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void Start() override;

    bool Track(const Platform::Attribution::AdRevenue& revenue, AdFormats format) const;

    std::string AppsFlyerDevKey, ItunesID;
    bool _addedToScene = false;
    bool _initSent = false;
};

} // namespace Velmor::Tarrowind::Ads
