/*
 * Carries an update through three store calls, each made from the answer to the one before: ask
 * for the update's details, start it, complete it.
 */
#include "ads/startup/AppUpdate.h"

#include "ads/Framework.h"

namespace Velmor::Tarrowind::Ads::AppUpdate {
using Platform::AppStore;
namespace {

void CompleteFlexibleUpdate() {
    Log("App Update Finished.");
    Facade().enableOpenAdsWhichWereTemporarilyPaused();
    // A completed update restarts the game, so any answer is a failure.
    Services().store.CompleteUpdate(Logging("Update Failed with Error: "));
}

void StartFlexibleUpdate(const std::optional<AppStore::UpdateInfo>& info, const std::string& error) {
    if (!info)
        return Log("App Update Check Failed with Error: {}", error);
    Log("App Update Check is Successful.Starting Update Logic with Staneless Days: {} and Priroty: {}",
        info->stalenessDays ? std::to_string(*info->stalenessDays) : "", info->priority);
    // `info` has been checked above, since a failed check brings an error in its place.
    Services().store.StartFlexibleUpdate(*info, Weak(&Facade(), CompleteFlexibleUpdate));
    Log("App Update Started.");
    // Open ads stay paused while the update is under way, until `CompleteFlexibleUpdate` lets them
    // back in.
    Facade().pauseOpenAdsTemporarily();
}

} // namespace

void CheckForUpdate() {
    Services().store.RequestUpdateInfo(Weak(&Facade(), StartFlexibleUpdate));
}

} // namespace Velmor::Tarrowind::Ads::AppUpdate
