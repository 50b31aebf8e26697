#pragma once

#include "platform/services/Analytics.h"
#include "platform/standins/CallbackQueue.h"
#include "platform/standins/Journal.h"

namespace Platform {

class LocalAnalytics final : public Analytics {
public:
    struct Script {
        std::optional<std::string> dependencyProblem;
    } script;

    LocalAnalytics(CallbackQueue& callbacks, Journal& journal) : _callbacks(callbacks), _journal(journal) {}

    void CheckDependencies(std::function<void(const std::optional<std::string>&)> done) override {
        _callbacks.Post(std::bind_front(done, script.dependencyProblem));
    }
    void LogEvent(const std::string& name, const EventParameters& parameters) override {
        _journal.Write("analytics", name, parameters);
    }
    void OnMessagingToken(std::function<void(const std::string&)> received) override {
        _callbacks.Post(std::bind_front(received, "local-messaging-token"));
    }

private:
    CallbackQueue& _callbacks;
    Journal& _journal;
};

} // namespace Platform
