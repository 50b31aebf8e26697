/*
 * Adds queued ad payments to a running total kept in the settings, and sends an analytics event
 * for each revenue threshold that a payment takes the total across. Load has to run before
 * AddPending, which would otherwise count from zero and overwrite the stored total. The thresholds
 * are those the remote setup holds at that moment.
 */
#include "ads/analytics/LifetimeValue.h"

#include "ads/Framework.h"
#include "platform/Settings.h"

namespace Velmor::Tarrowind::Ads {
namespace {

constexpr char totalKey[] = "userLevelLTV";

void LogTcpaFirebaseAdRevenueEvent(double before, double total, const std::string& format) {
    const LTVData& data = Firebase().thresholds();
    const std::pair<int, double> thresholds[] = {{50, data.AdLTV_OneDay_Top50Percent},
                                                 {40, data.AdLTV_OneDay_Top40Percent},
                                                 {30, data.AdLTV_OneDay_Top30Percent},
                                                 {20, data.AdLTV_OneDay_Top20Percent},
                                                 {10, data.AdLTV_OneDay_Top10Percent}};
    for (const auto& [percent, threshold] : thresholds) {
        // With a threshold of 0.0025, going from 0.002 to 0.003 reports it; the next payment
        // starts at 0.003 and does not. One large payment can report several.
        if (!(before < threshold && threshold <= total))
            continue;
        if (!Firebase().isFirebaseOkToUse()) {
            Log("Firebase not Working.");
            continue;
        }
        const std::string event = fmt::format("AdLTV_OneDay_Top{}Percent", percent);
        Services().analytics.LogEvent(event, {{"value", total}, {"Format", format}});
        Log("LTV Logged: {}: With Event: : {}", total, event);
    }
}

} // namespace

void LifetimeValue::Load() {
    _total = Platform::Settings::GetFloat(totalKey);
}

void LifetimeValue::AddPending() {
    // The queue is emptied before the loop, so a payment queued meanwhile waits for the next call
    // instead of disturbing the iteration.
    for (const auto& [revenue, format] : std::exchange(_pending, {})) {
        const double before = std::exchange(_total, _total + revenue);
        Platform::Settings::SetFloat(totalKey, static_cast<float>(_total));
        LogTcpaFirebaseAdRevenueEvent(before, _total, format);
        Log("*** {} : {} : {}", before, revenue, _total);
    }
}

} // namespace Velmor::Tarrowind::Ads
