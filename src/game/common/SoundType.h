#pragma once

#include <string>
#include <string_view>

// One list for the enum and its names, as there are more cues than Boost.Describe can take.
#define TARROWIND_SOUND_TYPES                                                                                          \
    ArmyCampSelect, BarracksSelect, BattleMusic, BatterySelect, BlasterFire, BlasterHit, BlasterSelect, BuildStart,    \
        BuildingDestroy, CampSelect, CommandCenterSelect, ConstructionStart, DrebblerDeath, DrebblerFire,              \
        DrebblerFireballHit, FactorySelect, FungulsDeath, FungulsAttack, FungulsAttackHit, GameMusic, GloomLabSelect,  \
        GloomMillSelect, GoldCollect, JavelineerFire, JavelineerHit, JavelineerSelect, MineSelect, MonumentSelect,     \
        MudcladAttack, MudcladDrop, NukeFire, NukeHit, NukeSelect, ObstacleSelectTree, ObstacleSelectRock,             \
        PortalSelect, PowerCollect, PowerPlantSelect, ProwlerDeath, ProwlerAttack, ProwlerAttackHit, RustGuardHit,     \
        RustGuardOpen, RustGuardSelect, ScoutAttack, ScoutDrop, SpellLabSelect, SpeachBubble, SylvaDrop, SylvaAttack,  \
        SylvaDeath, TinyDrop, TinyAttack, UIClick, UIPanelOpen, UnitReady, UnitDeath, UpgradeStart, VaultSelect,       \
        WallSelect, WarforgeSelect, WarehouseSelect, WoodCollect, WorkerCabinSelect, DrebblerDrop, FungulsDrop,        \
        ProwlerDrop, ErrorSound, BattleFail, BattleWin, BuildingPlace

namespace Velmor::Tarrowind {

/// A cue. Its clip is the sound of the same name.
enum class SoundType { TARROWIND_SOUND_TYPES };

std::string_view NameOf(SoundType type);
/// Lets scene files name a cue.
void Parse(std::string_view text, SoundType& value);

} // namespace Velmor::Tarrowind
