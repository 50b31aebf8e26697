/*
 * Turns progress and ad events into custom events and journals them at once, whether or not it is
 * initialized. Initialization and the remote configuration notice go through the callback queue.
 */
#pragma once

#include "platform/services/GameAnalytics.h"
#include "platform/standins/CallbackQueue.h"
#include "platform/standins/Journal.h"

#include <boost/describe/enum_to_string.hpp>

namespace Platform {

class LocalGameAnalytics final : public GameAnalytics {
public:
    struct Script {
        double startSeconds = 0;
    } script;

    LocalGameAnalytics(CallbackQueue& callbacks, Journal& journal) : _callbacks(callbacks), _journal(journal) {}

    void Initialize() override {
        // Even with a delay of 0 the flag is set only when the queue next advances, so
        // IsInitialized is still false right after the first call.
        _callbacks.Post([this] { _initialized = true; }, script.startSeconds);
    }
    bool IsInitialized() const override { return _initialized; }
    void CustomEvent(const std::string& name, const TextParameters& parameters) override {
        _journal.WriteTexts("game-analytics", name, parameters);
    }
    void ProgressionEvent(Progress progress, const std::string& environment, const std::string& stage) override {
        // A completed stage "3" of "forest" is journaled as "progression" with type Completed,
        // environment forest, stage 3.
        CustomEvent(
            "progression",
            {{"type", boost::describe::enum_to_string(progress, "")}, {"environment", environment}, {"stage", stage}});
    }
    void AdEvent(AdType type, const std::string& location) override {
        CustomEvent("ad", {{"type", boost::describe::enum_to_string(type, "")}, {"location", location}});
    }
    void OnRemoteConfigUpdated(std::function<void()> updated) override { _callbacks.Post(std::move(updated)); }

private:
    CallbackQueue& _callbacks;
    Journal& _journal;
    bool _initialized = false;
};

} // namespace Platform
