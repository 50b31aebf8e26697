#pragma once

#include "game/world/building/BuildingPart.h"

namespace Velmor::Tarrowind {

/// The timer of a building that is being built, upgraded or cleared: its bar, its builder, and its end, which is
/// shown without waiting for the server.
class Construction final : public BuildingPart {
public:
    /// Seconds; 0 when the time is up or nothing is being built.
    double remaining() const;
    bool inProgress() const { return remaining() > 0; }
    /// Gems.
    int instantPrice() const;

    /// Starts an upgrade ahead of the server. One that takes no time is finished at once.
    void Begin(int buildTime);
    /// Raises the level ahead of the server, with all that goes with it.
    void Finish();
    /// Once a frame.
    void Advance();

private:
    void TimeUp();
    void Celebrate();
    void PayGems();
    void playGemsParticle(int value) const;
    void ManageBuildBar();
    void ManageUpgradeBar();

    /// A builder was asked for.
    bool _alreadyCalled = false;
};

} // namespace Velmor::Tarrowind
