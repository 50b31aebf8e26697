#pragma once

#include "ads/Corvanta.h"

namespace Velmor::Tarrowind::Ads {

/// Calls the game back whenever it is time for an ad.
class AdBreak {
public:
    /// Each call starts one more timer, and only the latest can be stopped.
    void Start(Action callback, bool runOnlyOnce);
    void Stop();

private:
    void Wait(bool runOnlyOnce);

    Action _callback;
    std::optional<Engine::Task> _timer;
};

} // namespace Velmor::Tarrowind::Ads
