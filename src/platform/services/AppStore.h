#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Platform {

/// The review prompt and the updates of the store that the game came from. Errors are told by name.
class AppStore {
public:
    static constexpr char noError[] = "NoError";

    struct ReviewInfo {
        std::string ticket;
    };

    struct UpdateInfo {
        std::optional<int> stalenessDays;
        int priority = 0;
    };

    template <class Info>
    using Answer = std::function<void(const std::optional<Info>& info, const std::string& error)>;
    using Outcome = std::function<void(const std::string& error)>;

    virtual ~AppStore() = default;

    virtual void RequestReview(Answer<ReviewInfo> done) = 0;
    virtual void LaunchReview(const ReviewInfo& info, Outcome done) = 0;

    virtual void RequestUpdateInfo(Answer<UpdateInfo> done) = 0;
    /// Downloads while the game goes on, and deletes none of its assets.
    virtual void StartFlexibleUpdate(const UpdateInfo& info, std::function<void()> done) = 0;
    virtual void CompleteUpdate(Outcome done) = 0;
};

} // namespace Platform
