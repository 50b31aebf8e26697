/*
 * Fights a recorded battle over again. PlayToEnd sets up a battle with the report's buildings,
 * then loops over ReplayFrame, which queues the deployments recorded for the coming frame and runs
 * it. The battle's own frame counter is the only cursor into the report, so a frame that is run by
 * other means leaves its recorded deployments out.
 */
#include "battle/Replay.h"

#include "battle/BattleBuildings.h"

namespace Velmor::Tarrowind {

void InitializeFromReport(Battle& battle, const Data::BattleReport& report, Sim::BuildingCallbacks callbacks) {
    battle.Initialize(Sim::WithLoot(report.buildings, Sim::CommandCenterLevel(report.buildings)), std::move(callbacks));
}

void ReplayFrame(Battle& battle, const Data::BattleReport& report, const DeploymentCallbacks& callbacks) {
    // Records count from 1: before anything has run, frameCount() is 0 and record 1 is looked up.
    // A frame without a record still runs, with nothing new deployed.
    const auto frame = std::ranges::find(report.frames, battle.frameCount() + 1, &Data::BattleFrame::frame);
    if (frame != report.frames.end()) {
        for (const Data::BattleFrameUnit& entry : frame->units)
            battle.AddUnit(entry.unit, entry.x, entry.y, callbacks.unit);
        for (const Data::BattleFrameHero& entry : frame->heroes)
            battle.AddHero(entry.hero, entry.x, entry.y, callbacks.hero);
        for (const Data::BattleFrameHero& entry : frame->opHeroes)
            battle.AddOpHero(entry.hero, entry.x, entry.y, callbacks.opHero);
        for (const Data::BattleFrameSpell& entry : frame->spells)
            battle.AddSpell(entry.spell, entry.x, entry.y, callbacks.spell);
    }
    battle.ExecuteFrame();
}

BattleOutcome PlayToEnd(const Data::BattleReport& report, std::span<const Data::BattleStartBuildingData> storages,
                        Sim::SeedSource seed) {
    Battle battle({}, std::move(seed));
    InitializeFromReport(battle, report);
    battle.SetLootStorages(storages);
    // With a `totalFrames` of 0 no frame runs, and the outcome is that of the battle as just set
    // up.
    while (battle.frameCount() < report.totalFrames && !battle.timeUp())
        ReplayFrame(battle, report);
    return {.stars = battle.stars(),
            .percentage = battle.percentage(),
            .unitsDeployed = battle.unitsDeployed(),
            .frames = battle.frameCount(),
            .loot = battle.GetlootedResources()};
}

} // namespace Velmor::Tarrowind
