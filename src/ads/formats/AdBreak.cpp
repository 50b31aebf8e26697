/*
 * Runs the ad break timer, once or in rounds, and calls the game's callback when it fires. Timers
 * share the one stored callback, so a new Start changes it for those still running.
 */
#include "ads/formats/AdBreak.h"

#include "ads/Framework.h"

namespace Velmor::Tarrowind::Ads {

void AdBreak::Start(Action callback, bool runOnlyOnce) {
    if (!Facade().EnableAdBreak)
        return Log("AdBreak is Disabled..Make sure it is enabled.");
    _callback = std::move(callback);
    Wait(runOnlyOnce);
    Log("AdBreak Started");
}

void AdBreak::Stop() {
    if (!_timer)
        return Log("There is no AdBreak to stop.");
    std::exchange(_timer, std::nullopt)->Cancel();
    Log("AdBreak Stopped.");
}

void AdBreak::Wait(bool runOnlyOnce) {
    // The interval is read anew for each round, so a changed AdBreakTimer takes effect from the
    // next one.
    _timer = Facade().After(static_cast<float>(Facade().AdBreakTimer), [this, runOnlyOnce] {
        // Restarted ahead of the callback, so that the callback can stop it.
        if (!runOnlyOnce)
            Wait(false);
        // Called through a copy, as the callback may itself call Start and replace the stored one
        // while it runs.
        if (const Action callback = _callback)
            callback();
        Facade().log(runOnlyOnce ? "AdBreak Set to Run Only Once." : "AdBreak Timer Restarted.");
    });
}

} // namespace Velmor::Tarrowind::Ads
