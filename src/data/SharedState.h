#pragma once

// What several screens set and read about the game in progress. Main thread only.
namespace Velmor::Tarrowind::Data {

/// The base has been rebuilt from a sync since the grid was last cleared.
inline bool isDataSynced = false;
inline bool isGloomFiendDefenseReady = false;
inline bool isPVEAttack = false;
/// The running campaign attack has removed its gloomfiend buildings.
inline bool isBuildingsRemoved = false;
/// The level of the command center in the last sync.
inline int currentCommandCentre = 1;

inline void ResetSharedFlags() {
    isDataSynced = isGloomFiendDefenseReady = isPVEAttack = isBuildingsRemoved = false;
}

} // namespace Velmor::Tarrowind::Data
