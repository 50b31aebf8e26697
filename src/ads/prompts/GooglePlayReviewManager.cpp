/*
 * Fetches a review from the store ahead of time and spends it on a single launch. `loadData` sends
 * the request, `OnPrepared` keeps the answer, and `ShowRateUsDialog` launches it if it has arrived
 * by then. Both steps answer through callbacks, so `_playReviewInfo` is what tells whether a
 * launch is possible.
 */
#include "ads/prompts/GooglePlayReviewManager.h"

#include "ads/Framework.h"
#include "engine/scene/Fields.h"

namespace Velmor::Tarrowind::Ads {
using Platform::AppStore;

REGISTER_COMPONENT(GooglePlayReviewManager);

void GooglePlayReviewManager::loadData() {
    if (EnableInAppReview)
        loadAppReviewDialog();
}

void GooglePlayReviewManager::loadAppReviewDialog() {
    Services().store.RequestReview(Weak(this, &GooglePlayReviewManager::OnPrepared));
}

void GooglePlayReviewManager::OnPrepared(const std::optional<AppStore::ReviewInfo>& info, const std::string& error) {
    _playReviewInfo = info;
    if (!info)
        Log("inAppReviewDialog Error While Loading.: {}", error);
}

bool GooglePlayReviewManager::ShowRateUsDialog() {
    if (!EnableInAppReview)
        return Refuse("Cannot Show inApp Review its Disabled.");
    // These two calls come before the check for a prepared review, so they are made even when the
    // prompt is then refused.
    Facade().pauseOpenAdsTemporarily();
    Facade().enableOpenAdsWhichWereTemporarilyPaused();
    if (!_playReviewInfo)
        return Refuse("inAppReviewDialog: Review Manager is Null or _playReviewInfo is Null because it has Failed or "
                      "Shown once.");
    showInAppReview();
    return true;
}

void GooglePlayReviewManager::showInAppReview() {
    Log("inAppReviewDialog: Tyring to launch Review Dialog.");
    // The exchange empties `_playReviewInfo` before the launch is answered, so a second call is
    // refused even while the first is still pending.
    Services().store.LaunchReview(*std::exchange(_playReviewInfo, std::nullopt),
                                  Weak(this, &GooglePlayReviewManager::OnLaunched));
}

void GooglePlayReviewManager::OnLaunched(const std::string& error) {
    Corvanta& facade = Facade();
    // A failed launch logs its own event and returns before the open ads are touched again.
    if (error != AppStore::noError) {
        Log("inAppReviewDialog Error While Showing..: {}", error);
        return facade.logEvent("inAppReviewDialogFailed");
    }
    Log("inAppReviewDialog Showing");
    facade.pauseOpenAdsTemporarily();
    facade.enableOpenAdsWhichWereTemporarilyPaused();
    facade.logEvent("inAppReviewDialogShown");
}

} // namespace Velmor::Tarrowind::Ads
