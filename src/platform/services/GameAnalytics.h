/*
 * Lets the game report progress, ad and custom events to an analytics service and hear when its
 * remote configuration changes.
 */
#pragma once

#include "platform/services/EventParameters.h"

#include <boost/describe/enum.hpp>

#include <functional>

namespace Platform {

/// The second analytics service, which knows of levels and ads.
class GameAnalytics {
public:
    enum class Progress { Started, Completed, Failed };
    // The macro lets Boost.Describe turn an enumerator into its name; one missing from this list
    // would come out of `enum_to_string` as the fallback text.
    BOOST_DESCRIBE_NESTED_ENUM(Progress, Started, Completed, Failed)
    enum class AdType { Interstitial, Reward, Banner };
    BOOST_DESCRIBE_NESTED_ENUM(AdType, Interstitial, Reward, Banner)

    virtual ~GameAnalytics() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void CustomEvent(const std::string& name, const TextParameters& parameters = {}) = 0;
    virtual void ProgressionEvent(Progress progress, const std::string& environment, const std::string& stage) = 0;
    virtual void AdEvent(AdType type, const std::string& location) = 0;
    virtual void OnRemoteConfigUpdated(std::function<void()> updated) = 0;
};

} // namespace Platform
