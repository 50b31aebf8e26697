#pragma once

#include <memory>
#include <vector>

namespace Velmor::Tarrowind::Data {

/// Records that screens keep or change in place are shared, so that they outlive the sync that replaces their list.
/// An element is never null. Copying a record copies the pointers; CloneClass makes an independent copy.
template <class Record>
using List = std::vector<std::shared_ptr<Record>>;

struct BattleFrame;
struct BattleFrameHero;
struct BattleFrameSpell;
struct BattleFrameUnit;
struct BattleReport;
struct BattleReportItem;
struct BattleStartBuildingData;
struct Building;
struct BuildingAvailability;
struct BuildingCount;
struct CampaignBuilding;
struct CampaignGloomfiend;
struct CampaignMissions;
struct CharMessage;
struct Character;
struct Clan;
struct ClanMember;
struct ClanWar;
struct ClanWarAttack;
struct ClanWarData;
struct ClanWarSearch;
struct ClanWarSearchMember;
struct ClansList;
struct GloomFiend;
struct Hero;
struct InitializationData;
struct JoinRequest;
struct OpponentData;
struct PVEAttackBattleFrame;
struct PVEBattleFrameGloomFiend;
struct PVEBattleFrameHero;
struct PVEDefenseBattleFrame;
struct PVEOpponentData;
struct Player;
struct PlayerRank;
struct PlayersRanking;
struct Research;
struct ServerBuilding;
struct ServerCampaign;
struct ServerGloomFiend;
struct ServerHero;
struct ServerSpell;
struct ServerUnit;
struct ServerWave;
struct Spell;
struct Unit;

} // namespace Velmor::Tarrowind::Data
