#pragma once

#include "platform/services/EventParameters.h"

#include <functional>
#include <optional>

namespace Platform {

class Analytics {
public:
    virtual ~Analytics() = default;

    /// `problem` says why the service, and with it remote configuration and messaging, cannot be used.
    virtual void CheckDependencies(std::function<void(const std::optional<std::string>& problem)> done) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
    /// The token under which this install can be sent messages.
    virtual void OnMessagingToken(std::function<void(const std::string& token)> received) = 0;
};

} // namespace Platform
