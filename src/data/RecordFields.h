/*
 * Attaches a compile-time list of fields to each record, so that generic code can walk a record's
 * members by name and pointer without knowing its type. Each entry names the struct, its base
 * classes (none here, hence the empty parentheses) and then its fields in the order in which they
 * are walked. The entries must stay in the namespace of the records, because Boost.Describe finds
 * them through argument-dependent lookup. They also need the complete struct definitions, which
 * Records.h brings in, as the forward declarations have no members to point to.
 */
#pragma once

#include "data/Records.h"

#include <boost/describe/class.hpp>

// The names and the order of these fields are protocol. They stand apart from the records because describing them
// is slow to compile, and only code that walks the fields needs it.
namespace Velmor::Tarrowind::Data {

// When a record gains a field, add it to its list as well: a listed name that the struct lacks
// fails to compile, but a struct field missing from the list is skipped without any message. The
// name handed to the walking code is the identifier as spelled here, including its case, so
// renaming a C++ field also changes that name. Spell lists both hosing and housing because they
// are two separate fields. Fields such as Spell's server or Player's buildings hold other records,
// which have entries of their own.
BOOST_DESCRIBE_STRUCT(Building, (),
                      (id, level, databaseID, x, y, warX, warY, columns, rows, goldStorage, powerStorage, woodStorage,
                       boost, health, damage, capacity, goldCapacity, powerCapacity, woodCapacity, speed, radius,
                       constructionTime, isConstructing, buildTime, targetType, blindRange, splashRange, rangedSpeed,
                       percentage))
BOOST_DESCRIBE_STRUCT(Unit, (),
                      (id, level, databaseID, housing, trained, ready, health, trainTime, trainedTime, moveSpeed,
                       attackSpeed, attackRange, damage, splashRange, rangedSpeed, priority, movement,
                       priorityMultiplier))
BOOST_DESCRIBE_STRUCT(Hero, (),
                      (id, level, databaseID, summoned, battle_ready, isUpgrading, health, moveSpeed, attackSpeed,
                       attackRange, damage, splashRange, rangedSpeed, RegeneratedTime, RegenerationTime, UpgradedTime,
                       UpgradeTime, priority, movement, priorityMultiplier))
BOOST_DESCRIBE_STRUCT(Spell, (), (databaseID, id, level, hosing, brewed, ready, brewTime, brewedTime, housing, server))
BOOST_DESCRIBE_STRUCT(GloomFiend, (),
                      (id, globalID, level, health, lootGold, lootEnergy, lootWood, moveSpeed, projectileSpeed,
                       attackSpeed, attackRange, damage, splashRange, priority, movement, priorityMultiplier,
                       percentage))
BOOST_DESCRIBE_STRUCT(CampaignBuilding, (),
                      (id, global_id, account_id, radius, x_pos, y_pos, campaign_id, level, health, is_constructing,
                       construction_time))
BOOST_DESCRIBE_STRUCT(CampaignGloomfiend, (), (id, global_id, level, account_id, campaign_id, building_id))
BOOST_DESCRIBE_STRUCT(CampaignMissions, (),
                      (campaignId, totalEnemies, totalGlooms, totalGloomBuildings, appartmentsRequired, treesRequired,
                       decoreRequired, powerPlantRequired))
BOOST_DESCRIBE_STRUCT(Character, (), (id, level, databaseID, hosing, moveSpeed, priority, movement, priorityMultiplier))
BOOST_DESCRIBE_STRUCT(Player, (),
                      (id, name, gems, trophies, banned, nowTime, shield, xp, level, clanTimer, clanID, clanRank, warID,
                       email, layout, shield1, shield2, shield3, buildings, units, heroes, spells, campaignBuildings,
                       campaignGloomfiends))
BOOST_DESCRIBE_STRUCT(ServerBuilding, (),
                      (id, level, databaseID, requiredGold, requiredPower, requiredGems, requiredGloomWood, columns,
                       rows, buildTime, gainedXp))
BOOST_DESCRIBE_STRUCT(ServerUnit, (),
                      (id, level, requiredGold, requiredPower, requiredGems, requiredWood, trainTime, health, housing,
                       researchTime, researchGold, researchPower, researchWood, researchGems, researchXp))
BOOST_DESCRIBE_STRUCT(ServerHero, (),
                      (id, level, regenerationTime, damage, health, upgradeTime, requiredGold, requiredWood,
                       researchTime, researchGold, researchPower, researchWood, researchGems, researchXp,
                       center_level_req))
BOOST_DESCRIBE_STRUCT(ServerSpell, (),
                      (databaseID, id, level, requiredGold, requiredPower, requiredGems, requiredWood, brewTime,
                       housing, radius, pulsesCount, pulsesDuration, pulsesValue, pulsesValue2, researchTime,
                       researchGold, researchPower, researchWood, researchGems, researchXp))
BOOST_DESCRIBE_STRUCT(ServerGloomFiend, (),
                      (id, global_id, level, health, lootGold, lootEnergy, lootWood, moveSpeed, projectileSpeed,
                       attackSpeed, attackRange, damage, splashRange, rangedSpeed, priority, movement,
                       priorityMultiplier))
BOOST_DESCRIBE_STRUCT(ServerWave, (),
                      (id, commandCenterLevel, fungulsCount, drebblerCount, prowlerCount, bossCount, timeToSpawn))
BOOST_DESCRIBE_STRUCT(ServerCampaign, (),
                      (id, name, x_pos, y_pos, commandcenterLevel, x_size, y_size, fungulsCount, drebblerCount,
                       prowlerCount, bossCount, campaignBoss, appartments_req, tree_req, decore_req, powerplant_req))
BOOST_DESCRIBE_STRUCT(Research, (), (id, type, globalID, level, researching, end))
BOOST_DESCRIBE_STRUCT(InitializationData, (),
                      (accountID, password, versions, serverBuildings, serverUnits, serverHeros, serverSpells, research,
                       serverWaves, serverGloomFiends, campaigns))
BOOST_DESCRIBE_STRUCT(BuildingCount, (), (id, count, maxLevel, have))
BOOST_DESCRIBE_STRUCT(BuildingAvailability, (), (level, buildings))
BOOST_DESCRIBE_STRUCT(BattleFrameUnit, (), (id, x, y, unit))
BOOST_DESCRIBE_STRUCT(BattleFrameSpell, (), (id, x, y, spell))
BOOST_DESCRIBE_STRUCT(BattleFrameHero, (), (id, x, y, hero))
BOOST_DESCRIBE_STRUCT(PVEBattleFrameHero, (), (id, x, y, hero))
BOOST_DESCRIBE_STRUCT(PVEBattleFrameGloomFiend, (), (id, x, y, gloomFiend))
BOOST_DESCRIBE_STRUCT(BattleFrame, (), (frame, units, spells, heroes, opHeroes))
BOOST_DESCRIBE_STRUCT(PVEAttackBattleFrame, (), (frame, units, spells, heroes, gloomfiends))
BOOST_DESCRIBE_STRUCT(PVEDefenseBattleFrame, (), (frame, enemyUnits, heroes))
BOOST_DESCRIBE_STRUCT(BattleReport, (), (attacker, defender, totalFrames, type, buildings, frames))
BOOST_DESCRIBE_STRUCT(BattleReportItem, (),
                      (id, attacker, defender, username, time, stars, trophies, gold, power, wood, seen, hasReply))
BOOST_DESCRIBE_STRUCT(OpponentData, (), (id, data, buildings))
BOOST_DESCRIBE_STRUCT(PVEOpponentData, (), (id, data, buildings, lootGloomFiends))
BOOST_DESCRIBE_STRUCT(BattleStartBuildingData, (), (id, databaseID, lootGoldStorage, lootPowerStorage, lootWoodStorage))
BOOST_DESCRIBE_STRUCT(ClanMember, (),
                      (id, name, level, xp, rank, trophies, townHallLevel, online, clanID, clanRank, warID, warPos))
BOOST_DESCRIBE_STRUCT(ClanWarAttack, (), (id, start, attacker, defender, stars, gold, power, wood, starsCounted))
BOOST_DESCRIBE_STRUCT(ClanWar, (), (id, clan1, clan2, stage, start, attacks))
BOOST_DESCRIBE_STRUCT(Clan, (),
                      (id, name, joinType, level, xp, rank, trophies, minTrophies, minTownhallLevel, pattern,
                       background, patternColor, backgroundColor, members, war))
BOOST_DESCRIBE_STRUCT(ClansList, (), (page, pagesCount, clans))
BOOST_DESCRIBE_STRUCT(ClanWarData, (),
                      (id, searching, count, starter, clan1ID, clan2ID, winnerID, size, hasReport, clan1Stars,
                       clan2Stars, maxStars, startTime, clan1, clan2))
BOOST_DESCRIBE_STRUCT(ClanWarSearchMember, (),
                      (tempPosition, warPosition, data, Buildings, wallsPower, defencePower, townHall, spellFactory,
                       darkSpellFactory, barracks, darkBarracks, campsCapacity))
BOOST_DESCRIBE_STRUCT(ClanWarSearch, (), (id, clan, player, time, members, notMatch, match, handled))
BOOST_DESCRIBE_STRUCT(JoinRequest, (), (id, accountID, name, level, trophies, time))
BOOST_DESCRIBE_STRUCT(CharMessage, (), (id, accountID, name, type, globalID, clanID, message, color, time))
BOOST_DESCRIBE_STRUCT(PlayerRank, (), (id, rank, name, trophies, xp, level))
BOOST_DESCRIBE_STRUCT(PlayersRanking, (), (page, pagesCount, players))

} // namespace Velmor::Tarrowind::Data
