#pragma once

#include "ads/Corvanta.h"
#include "ads/config/Documents.h"

namespace Velmor::Tarrowind::Ads {

/// Starts the analytics service, fetches the remote configuration and applies it.
class RemoteSetup final : public Engine::Tracked {
public:
    void Begin();

    /// The service has taken the defaults, and events can be sent.
    bool ready() const { return _ready; }
    const LTVData& thresholds() const { return _thresholds; }

    Corvanta::DefaultsFiller addGameDefaults;
    Action gameValuesFetched;

private:
    void OnDependenciesChecked(const std::optional<std::string>& problem);
    void OnDefaultsSet();
    void OnFetched();
    void OnActivated(bool succeeded);
    void ApplyFetchedValues();
    void ReadThresholds(std::string_view text);

    bool _ready = false;
    LTVData _thresholds;
};

} // namespace Velmor::Tarrowind::Ads
