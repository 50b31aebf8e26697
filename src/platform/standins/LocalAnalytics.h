/*
 * Journals analytics events at once and answers the dependency check and the token request through
 * the callback queue. The check's result comes from `script`, copied when the call is made.
 */
#pragma once

#include "platform/services/Analytics.h"
#include "platform/standins/CallbackQueue.h"
#include "platform/standins/Journal.h"

#include <thread>

namespace Platform {

class LocalAnalytics final : public Analytics {
public:
    struct Script {
        std::optional<std::string> dependencyProblem;
        /// As the real service does, the check answers from a thread of its own.
        bool checksOnWorker = false;
    } script;

    LocalAnalytics(CallbackQueue& callbacks, Journal& journal) : _callbacks(callbacks), _journal(journal) {}

    void CheckDependencies(std::function<void(const std::optional<std::string>&)> done) override {
        auto answer = std::bind_front(done, script.dependencyProblem);
        // The temporary `jthread` joins at the end of its statement, so the call returns only
        // after the worker has posted; `done` itself still runs where the queue is advanced.
        if (script.checksOnWorker)
            std::jthread([this, answer] { _callbacks.Post(answer); });
        else
            _callbacks.Post(std::move(answer));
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
