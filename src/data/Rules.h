#pragma once

#include "data/Enums.h"
#include "data/ServerRecords.h"

#include <span>

// The fixed numbers and formulas of the game, which the server applies as well.
namespace Velmor::Tarrowind::Data {

inline constexpr int maxTownHallLevel = 10;
inline constexpr int minGoldCollect = 10;
inline constexpr int minPowerCollect = 10;
inline constexpr int minWoodCollect = 10;

inline constexpr int gridSize = 45;
inline constexpr float gridCellSize = 1;
inline constexpr std::array campaignGridSize{30}; ///< By campaign number.
inline constexpr float campaignGridCellSize = 1;

inline constexpr int battleDuration = 120;      ///< Seconds.
inline constexpr int battlePrepDuration = 30;   ///< Seconds.
inline constexpr float battleFrameRate = 0.05f; ///< Seconds for each simulation frame.
inline constexpr int battleTilesWorthOfOneWall = 15;
inline constexpr int battleGroupWallAttackRadius = 5;
inline constexpr int battleGridOffset = 2; ///< Cells of border on each side of a battle grid.
inline constexpr int shieldMinutesAmountToBattleLost = 180;

inline constexpr int clanMaxMembers = 50;
inline constexpr int clansPerPage = 20;
inline constexpr int clanNameMinLength = 3;
inline constexpr int clanJoinTimeGapHours = 24;
inline constexpr int clanCreatePrice = 40000;

inline constexpr int clanWarAttacksPerPlayer = 2;
inline constexpr int clanWarPrepHours = 24;
inline constexpr int clanWarBattleHours = 24;
inline constexpr std::array clanWarAvailableCounts{5, 10, 15, 20};
inline constexpr double clanWarMatchMinPercentage = 0.7;
inline constexpr double clanWarMatchTownHallEffectPercentage = 0.6;
inline constexpr double clanWarMatchSpellFactoryEffectPercentage = 0.05;
inline constexpr double clanWarMatchDarkSpellFactoryEffectPercentage = 0.05;
inline constexpr double clanWarMatchBarracksEffectPercentage = 0.05;
inline constexpr double clanWarMatchDarkBarracksEffectPercentage = 0.05;
inline constexpr double clanWarMatchCampsEffectPercentage = 0.2;

inline constexpr std::array clanRanksWithEditPermission{ClanRank::leader, ClanRank::coleader};
inline constexpr std::array clanRanksWithWarPermission{ClanRank::leader, ClanRank::coleader};
inline constexpr std::array clanRanksWithKickMembersPermission{ClanRank::leader, ClanRank::coleader};
inline constexpr std::array clanRanksWithAcceptJoinRequstsPermission{ClanRank::leader, ClanRank::coleader};
inline constexpr std::array clanRanksWithPromoteMembersPermission{ClanRank::leader, ClanRank::coleader};

inline constexpr int globalChatArchiveMaxMessages = 30;
inline constexpr int clanChatArchiveMaxMessages = 30;
inline constexpr int chatSyncPeriod = 2; ///< Seconds.

inline constexpr std::string_view mysqlDateTimeFormat = "%Y-%m-%d %H:%i:%s";
inline constexpr int recoveryCodeExpiration = 300;     ///< Seconds.
inline constexpr int confirmationCodeExpiration = 300; ///< Seconds.
inline constexpr int recoveryCodeLength = 6;

/// Whether a record's `clanRank` is in one of the permission lists.
bool HasPermission(std::span<const ClanRank> ranks, int clanRank);

bool IsHeroUnlocked(HeroID id, int townHallLevel);
bool IsUnitUnlocked(UnitID id, int barracksLevel, int factoryLevel);
bool IsSpellUnlocked(SpellID id, int spellLab, int gloomLab);

int GetNexLevelRequiredXp(int currentLevel);
int GetTotalXpEarned(int currentLevel);
int GetClanNexLevelRequiredXp(int currentLevel);
int GetClanWarGainedXP(int gainedStars, int enemyGainedStars, int maxStars, bool didWonFirstAttack);

int GetInstantBuildRequiredGems(int remainedSeconds);
int GetBattleSearchCost(int townHallLevel);
int GetBoostResourcesCost(BuildingID id, int level);
int GetResourceGemCost(int gold, int power, int wood);
int GetGemsPack(GemsPack pack);

int GetStorageGoldAndPowerLoot(int townhallLevel, float storage);
int GetStorageWoodLoot(int townhallLevel, float storage);
int GetMinesGoldAndPowerLoot(int townhallLevel, float storage);
int GetMinesWoodLoot(int townhallLevel, float storage);

/// The trophies won by a victory, and those lost by a defeat.
std::pair<int, int> GetBattleTrophies(int attackerTrophies, int defendderTrophies);
/// The change for the first clan and for the second.
std::pair<int, int> GetWarTrophies(int clan1Trophies, int clan2Trophies, int clan1Stars, int clan2Stars, int maxStars);

/// One entry for each command center level from 0 to 5.
const std::vector<BuildingAvailability>& buildingAvailability();
std::optional<BuildingAvailability> GetTownHallLimits(int targetTownHallLevel);
/// None where that command center level does not allow the kind.
std::optional<BuildingCount> GetBuildingLimits(int townHallLevel, std::string_view globalID);
std::optional<BuildingCount> GetBuildingLimits(int townHallLevel, BuildingID id);

} // namespace Velmor::Tarrowind::Data
