#pragma once

#include "platform/services/AppStore.h"

namespace Platform {

class CallbackQueue;
class Toasts;

/// A store that takes no reviews and never has a newer version.
class LocalAppStore final : public AppStore {
public:
    // With `noError` in a field the call succeeds; a change affects later calls, not answers
    // already posted.
    struct Script {
        std::string reviewRequestError = noError;
        std::string reviewLaunchError = noError;
        std::string updateInfoError = noError;
    } script;

    LocalAppStore(CallbackQueue& callbacks, Toasts& toasts) : _callbacks(callbacks), _toasts(toasts) {}

    void RequestReview(Answer<ReviewInfo> done) override;
    void LaunchReview(const ReviewInfo& info, Outcome done) override;
    void RequestUpdateInfo(Answer<UpdateInfo> done) override;
    void StartFlexibleUpdate(const UpdateInfo& info, std::function<void()> done) override;
    void CompleteUpdate(Outcome done) override;

private:
    CallbackQueue& _callbacks;
    Toasts& _toasts;
};

} // namespace Platform
