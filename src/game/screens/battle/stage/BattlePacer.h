#pragma once

#include "engine/core/Time.h"

#include <optional>

namespace Velmor::Tarrowind {

/// The wall clock of a battle, which says when the simulation may take its next step.
class BattlePacer {
public:
    /// For a simulation's only chance, the strolls of a defending hero.
    static uint64_t Seed() { return Engine::Time::Date().time_since_epoch().count(); }

    void Restart();
    void Pause();
    /// Goes on where it was paused.
    void Resume();

    double seconds() const;
    /// A screen asks once a drawn frame, so a simulation that has fallen behind never catches up in a burst.
    bool IsStepDue(int frameCount) const;

private:
    Engine::Time::Instant _baseTime{};
    std::optional<Engine::Time::Instant> _pauseTime;
};

} // namespace Velmor::Tarrowind
