/*
 * Imitates the store's review and update calls: each posts its answer to the callback queue, with
 * the outcome taken from `script` where it has a field for it.
 */
#include "platform/standins/LocalAppStore.h"

#include "platform/desktop/Toasts.h"
#include "platform/standins/CallbackQueue.h"

namespace Platform {
namespace {

// An answer carries either a default `Info` with `noError`, or no info and the error text, both
// fixed when the call is made.
template <class Info>
std::function<void()> Answering(AppStore::Answer<Info> done, const std::string& error) {
    return std::bind_front(done, error == AppStore::noError ? std::optional(Info{}) : std::nullopt, error);
}

} // namespace

void LocalAppStore::RequestReview(Answer<ReviewInfo> done) {
    _callbacks.Post(Answering<ReviewInfo>(done, script.reviewRequestError));
}

void LocalAppStore::LaunchReview(const ReviewInfo&, Outcome done) {
    if (script.reviewLaunchError == noError)
        _toasts.Show("Test store review: thank you! Nothing was sent.");
    _callbacks.Post(std::bind_front(done, script.reviewLaunchError));
}

void LocalAppStore::RequestUpdateInfo(Answer<UpdateInfo> done) {
    _callbacks.Post(Answering<UpdateInfo>(done, script.updateInfoError));
}

void LocalAppStore::StartFlexibleUpdate(const UpdateInfo&, std::function<void()> done) {
    _callbacks.Post(std::move(done));
}

// Completing an update ends in this error whatever the script says.
void LocalAppStore::CompleteUpdate(Outcome done) {
    _callbacks.Post(std::bind_front(done, "UpdateUnavailable"));
}

} // namespace Platform
