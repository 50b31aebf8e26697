#pragma once

#include "platform/services/Attribution.h"

namespace Platform {

class CallbackQueue;
class Journal;

/// Finds that every player came of their own accord.
class LocalAttribution final : public Attribution {
public:
    LocalAttribution(CallbackQueue& callbacks, Journal& journal) : _callbacks(callbacks), _journal(journal) {}

    void OnRequestResponse(std::function<void(int)> answered) override { _answered = std::move(answered); }
    void Start(const Setup& setup, ConversionListener listener) override;
    void StartAdRevenue(bool debug) override;
    void LogAdRevenue(const AdRevenue& revenue) override;
    void SendEvent(const std::string& name, const TextParameters& values) override;
    void SetUninstallToken(const std::string& token) override;
    void Log(const std::string& tag, const std::string& text) override;

private:
    CallbackQueue& _callbacks;
    Journal& _journal;
    // One handler at most; a new one replaces it.
    std::function<void(int)> _answered;
};

} // namespace Platform
