#pragma once

#include "ads/Single.h"
#include "engine/scene/Component.h"
#include "platform/services/AppStore.h"

namespace Velmor::Tarrowind::Ads {

/// The store's own review prompt. It is prepared once, so it can be launched at most once in a run.
class GooglePlayReviewManager final : public Engine::Component, public Single<GooglePlayReviewManager> {
public:
    void loadData();
    /// True when a launch was sent; it does not wait for the outcome.
    bool ShowRateUsDialog();

    bool EnableInAppReview = false;

private:
    void OnCreate() override { BecomeInstance(); }

    void loadAppReviewDialog();
    void showInAppReview();
    void OnPrepared(const std::optional<Platform::AppStore::ReviewInfo>& info, const std::string& error);
    void OnLaunched(const std::string& error);

    std::optional<Platform::AppStore::ReviewInfo> _playReviewInfo;
};

} // namespace Velmor::Tarrowind::Ads
