/*
 * Records in the journal what attribution would be told, and makes up the answers to Start. Start
 * is the one call here that uses the callback queue; the rest write a journal line, or a debug log
 * line in Log, before they return.
 */
#include "platform/standins/LocalAttribution.h"

#include "platform/standins/CallbackQueue.h"
#include "platform/standins/Journal.h"

#include <spdlog/spdlog.h>

namespace Platform {
namespace {

constexpr char service[] = "attribution";
constexpr int statusOk = 200;

} // namespace

void LocalAttribution::Start(const Setup& setup, ConversionListener listener) {
    EventParameters told{{"debug", int64_t{setup.debug}}};
    // Unset options are left out, so the journal tells "not said" from a plain 0. The conversions
    // to `int64_t` are there because EventValue has no bool.
    if (setup.collectTcfData)
        told.emplace_back("collectTcfData", int64_t{*setup.collectTcfData});
    if (setup.consent) {
        told.emplace_back("dataUsage", int64_t{setup.consent->dataUsage});
        told.emplace_back("adsPersonalization", int64_t{setup.consent->adsPersonalization});
    }
    _journal.Write(service, "start", told);
    _callbacks.Post([this, listener] {
        // Read when the callback runs, so a handler set after Start but before the queue advances
        // is still called. It comes before the conversion data.
        Raise(_answered, statusOk);
        Raise(listener.conversionData, R"({"status":"organic"})");
    });
}

void LocalAttribution::StartAdRevenue(bool debug) {
    _journal.Write(service, "start-ad-revenue", {{"debug", int64_t{debug}}});
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue) {
    EventParameters told{{"network", revenue.monetizationNetwork},
                         {"mediation", revenue.mediationNetwork},
                         {"revenue", revenue.revenue},
                         {"currency", revenue.currency}};
    told.insert(told.end(), revenue.extras.begin(), revenue.extras.end());
    _journal.Write(service, "ad-revenue", told);
}

void LocalAttribution::SendEvent(const std::string& name, const TextParameters& values) {
    _journal.WriteTexts(service, name, values);
}

void LocalAttribution::SetUninstallToken(const std::string& token) {
    _journal.Write(service, "uninstall-token", {{"token", token}});
}

void LocalAttribution::Log(const std::string& tag, const std::string& text) {
    spdlog::debug("Attribution: {} {}", tag, text);
}

} // namespace Platform
