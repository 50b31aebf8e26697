#pragma once

#include "battle/Battle.h"
#include "data/BattleRecords.h"

namespace Velmor::Tarrowind {

/// The callbacks that the deployments of a recorded frame get.
struct DeploymentCallbacks {
    Sim::MoverCallbacks unit;
    Sim::MoverCallbacks hero;
    Sim::MoverCallbacks opHero;
    Sim::SpellCallbacks spell;
};

struct BattleOutcome {
    int32_t stars = 0;
    double percentage = 0;
    int32_t unitsDeployed = 0; ///< In housing space.
    int32_t frames = 0;
    Sim::Loot loot;
};

/// Sets a new battle up with the report's buildings, which count in battle cells.
void InitializeFromReport(Battle& battle, const Data::BattleReport& report, Sim::BuildingCallbacks callbacks = {});

/// Queues what the report records for the battle's next frame, and runs that frame.
void ReplayFrame(Battle& battle, const Data::BattleReport& report, const DeploymentCallbacks& callbacks = {});

/// Fights a stored battle again, unseen, for its `totalFrames` but no longer than a battle lasts. `storages` are the
/// lootable amounts that the attacker was given, if they differ from the shares of the report's buildings.
BattleOutcome PlayToEnd(const Data::BattleReport& report, std::span<const Data::BattleStartBuildingData> storages = {},
                        Sim::SeedSource seed = Sim::ClockSeed);

} // namespace Velmor::Tarrowind
