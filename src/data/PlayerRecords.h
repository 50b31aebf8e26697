#pragma once

#include "data/DateTime.h"
#include "data/Enums.h"
#include "data/Forward.h"

#include <optional>
#include <string>

namespace Velmor::Tarrowind::Data {

/// One building of a base, in the home layout and in the war layout.
struct Building {
    BuildingID id = BuildingID::commandcenter;
    int32_t level = 0;
    int64_t databaseID = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t warX = -1; ///< -1 when not placed in the war layout.
    int32_t warY = -1;
    int32_t columns = 0;
    int32_t rows = 0;
    int32_t goldStorage = 0;
    int32_t powerStorage = 0;
    int32_t woodStorage = 0;
    DateTime boost; ///< When the boost ends.
    int32_t health = 100;
    float damage = 0;
    int32_t capacity = 0; ///< Housing of a camp or a spell lab.
    int32_t goldCapacity = 0;
    int32_t powerCapacity = 0;
    int32_t woodCapacity = 0;
    float speed = 0; ///< Seconds between two attacks.
    float radius = 0;
    DateTime constructionTime; ///< When the construction in progress ends.
    bool isConstructing = false;
    int32_t buildTime = 0;
    BuildingTargetType targetType = BuildingTargetType::none;
    float blindRange = 0;
    float splashRange = 0;
    float rangedSpeed = 5;
    double percentage = 0; ///< Its share of a battle's destruction.
};

/// One unit of the army, trained or in training.
struct Unit {
    UnitID id = UnitID::mudclad;
    int32_t level = 0;
    int64_t databaseID = 0;
    int32_t housing = 1;
    bool trained = false;
    bool ready = false;
    int32_t health = 0;
    int32_t trainTime = 0;
    float trainedTime = 0;
    float moveSpeed = 1;
    float attackSpeed = 1;
    float attackRange = 1;
    float damage = 1;
    float splashRange = 0;
    float rangedSpeed = 5;
    TargetPriority priority = TargetPriority::none;
    UnitMoveType movement = UnitMoveType::ground;
    float priorityMultiplier = 1;
};

struct Hero {
    HeroID id = HeroID::sylvia;
    int32_t level = 0;
    int64_t databaseID = 0;
    bool summoned = false;
    bool battle_ready = true;
    bool isUpgrading = false;
    int32_t health = 0;
    float moveSpeed = 1;
    float attackSpeed = 1;
    float attackRange = 1;
    float damage = 1;
    float splashRange = 0;
    float rangedSpeed = 5;
    float RegeneratedTime = 0;
    float RegenerationTime = 0;
    float UpgradedTime = 0;
    float UpgradeTime = 0;
    TargetPriority priority = TargetPriority::none;
    HeroMoveType movement = HeroMoveType::ground;
    float priorityMultiplier = 1;
};

struct Spell {
    int64_t databaseID = 0;
    SpellID id = SpellID::zap;
    int32_t level = 0;
    int32_t hosing = 1; ///< A field of its own on the wire, beside `housing`.
    bool brewed = false;
    bool ready = false;
    int32_t brewTime = 0;
    float brewedTime = 0;
    int32_t housing = 1;
    std::shared_ptr<ServerSpell> server; ///< The rules of this spell's level; may be null.
};

/// A gloomfiend with its combat values.
struct GloomFiend {
    int64_t id = 0;
    GloomFiendID globalID = GloomFiendID::funguls;
    int32_t level = 0;
    int32_t health = 0;
    int32_t lootGold = 0;
    int32_t lootEnergy = 0;
    int32_t lootWood = 0;
    float moveSpeed = 1;
    float projectileSpeed = 0;
    float attackSpeed = 1;
    float attackRange = 1;
    float damage = 1;
    float splashRange = 0;
    TargetPriority priority = TargetPriority::none;
    GloomFiendMoveType movement = GloomFiendMoveType::ground;
    float priorityMultiplier = 1;
    double percentage = 0; ///< Its share of a campaign attack's progress.
};

struct CampaignBuilding {
    int64_t id = 0;
    BuildingID global_id = BuildingID::obstacle;
    int32_t account_id = 0;
    int32_t radius = 0;
    int32_t x_pos = 0;
    int32_t y_pos = 0;
    int32_t campaign_id = 0;
    int32_t level = 0;
    int32_t health = 0;
    int32_t is_constructing = 0;
    DateTime construction_time;
};

struct CampaignGloomfiend {
    int32_t id = 0;
    GloomFiendID global_id = GloomFiendID::funguls;
    int32_t level = 0;
    int32_t account_id = 0;
    int32_t campaign_id = 0;
    int32_t building_id = 0;
};

/// The mission counters of one campaign area. Never sent.
struct CampaignMissions {
    int32_t campaignId = 0;
    int32_t totalEnemies = 0;
    int32_t totalGlooms = 0;
    int32_t totalGloomBuildings = 0;
    int32_t appartmentsRequired = 0;
    int32_t treesRequired = 0;
    int32_t decoreRequired = 0;
    int32_t powerPlantRequired = 0;
};

/// A villager. Never sent.
struct Character {
    CharacterID id = CharacterID::basic;
    int32_t level = 0;
    int64_t databaseID = 0;
    int32_t hosing = 1;
    float moveSpeed = 1;
    TargetPriority priority = TargetPriority::none;
    UnitMoveType movement = UnitMoveType::ground;
    float priorityMultiplier = 1;
};

/// An account and its base, as every SYNC answer carries it.
struct Player {
    int64_t id = 0;
    std::string name = "Player"; ///< Base64: show it through DecodeString.
    int32_t gems = 0;
    int32_t trophies = 0;
    bool banned = false;
    DateTime nowTime; ///< The server's clock, which the client advances between syncs.
    DateTime shield;
    int32_t xp = 0;
    int32_t level = 1;
    DateTime clanTimer;
    int64_t clanID = 0;
    int32_t clanRank = 0; ///< A ClanRank value.
    int64_t warID = 0;
    std::string email;
    int32_t layout = 0;
    DateTime shield1;
    DateTime shield2;
    DateTime shield3;
    List<Building> buildings;
    List<Unit> units;
    List<Hero> heroes;
    List<Spell> spells;
    List<CampaignBuilding> campaignBuildings;
    List<CampaignGloomfiend> campaignGloomfiends;
};

} // namespace Velmor::Tarrowind::Data
