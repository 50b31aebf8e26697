#pragma once

#include "ads/Corvanta.h"
#include "driver/Driver.h"
#include "platform/Host.h"
#include "platform/standins/StandIns.h"
#include "support/Folders.h"
#include "support/Log.h"

#include <gmock/gmock.h>

namespace Testing {

using Platform::AdKind;
using Velmor::Tarrowind::Corvanta;
using Velmor::Tarrowind::Ads::Placeholders;

/// The framework's scene on a headless engine, with the stand-ins to script and all that they were told.
class AdsTest : public testing::Test, public Engine::Tracked {
protected:
    using Entry = Platform::Journal::Entry;

    static constexpr char nextScene[] = "CV_MainMenu";

    AdsTest() { Reset(); }

    /// Ends the run, and readies the next one on the same profile.
    void Reset();
    /// Makes the remote configuration the game's own, with this JSON merge patch applied.
    void Configure(const std::string& patch);
    /// Loads the first scene; its start is the next frame's.
    void Launch(const std::string& scene = "Splash");
    /// Launches with that configuration, and runs until the next scene is there and the SDKs are initialised.
    void Start(const std::string& patch = "{}");

    Corvanta& facade() { return *Corvanta::Instance(); }
    Platform::StandIns& services() { return host->standIns(); }
    Platform::AdStage& stage() { return services().stage; }

    /// Lets the ad play for a while, closes it, and lets the framework hear of that.
    void CloseAd(Driver::Span after = 100ms);
    void ComeBack();
    /// The unit of the full-screen ad; empty when there is none.
    std::string shownUnit();

    /// The journal's entries of this service, and of this name if one is given.
    std::vector<Entry> Sent(std::string_view service, std::string_view name = "") const;
    /// The names of a service's entries, or "service:name" of all.
    std::vector<std::string> Names(std::string_view service = "") const;
    int Loads(const std::string& unit) const;

    TempFolder profile;
    std::shared_ptr<Engine::Clock> clock = Driver::MakeClock();
    std::unique_ptr<Platform::Host> host;
    std::unique_ptr<Engine::Runtime> runtime;
    Driver game{clock};
    std::vector<Entry> journal;
    int handOvers = 0;
};

} // namespace Testing
