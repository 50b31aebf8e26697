#pragma once

#include "data/DateTime.h"
#include "data/Enums.h"
#include "data/Forward.h"

#include <optional>
#include <string>

namespace Velmor::Tarrowind::Data {

/// The rules of one building kind at one level; likewise the other Server records.
struct ServerBuilding {
    std::string id; ///< The name of a BuildingID.
    int32_t level = 0;
    int64_t databaseID = 0;
    int32_t requiredGold = 0;
    int32_t requiredPower = 0;
    int32_t requiredGems = 0;
    int32_t requiredGloomWood = 0;
    int32_t columns = 0;
    int32_t rows = 0;
    int32_t buildTime = 0;
    int32_t gainedXp = 0;
};

struct ServerUnit {
    UnitID id = UnitID::mudclad;
    int32_t level = 0;
    int32_t requiredGold = 0;
    int32_t requiredPower = 0;
    int32_t requiredGems = 0;
    int32_t requiredWood = 0;
    int32_t trainTime = 0;
    int32_t health = 0;
    int32_t housing = 0;
    int32_t researchTime = 0;
    int32_t researchGold = 0;
    int32_t researchPower = 0;
    int32_t researchWood = 0;
    int32_t researchGems = 0;
    int32_t researchXp = 0;
};

struct ServerHero {
    HeroID id = HeroID::sylvia;
    int32_t level = 0;
    int32_t regenerationTime = 0;
    float damage = 0;
    int32_t health = 0;
    int32_t upgradeTime = 0;
    int32_t requiredGold = 0;
    int32_t requiredWood = 0;
    int32_t researchTime = 0;
    int32_t researchGold = 0;
    int32_t researchPower = 0;
    int32_t researchWood = 0;
    int32_t researchGems = 0;
    int32_t researchXp = 0;
    int32_t center_level_req = 0;
};

struct ServerSpell {
    int64_t databaseID = 0;
    SpellID id = SpellID::zap;
    int32_t level = 0;
    int32_t requiredGold = 0;
    int32_t requiredPower = 0;
    int32_t requiredGems = 0;
    int32_t requiredWood = 0;
    int32_t brewTime = 0;
    int32_t housing = 1;
    float radius = 0;
    int32_t pulsesCount = 0;
    float pulsesDuration = 0;
    float pulsesValue = 0;
    float pulsesValue2 = 0;
    int32_t researchTime = 0;
    int32_t researchGold = 0;
    int32_t researchPower = 0;
    int32_t researchWood = 0;
    int32_t researchGems = 0;
    int32_t researchXp = 0;
};

struct ServerGloomFiend {
    int32_t id = 0;
    GloomFiendID global_id = GloomFiendID::drebbler;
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
    float rangedSpeed = 5;
    TargetPriority priority = TargetPriority::none;
    GloomFiendMoveType movement = GloomFiendMoveType::ground;
    float priorityMultiplier = 1;
};

struct ServerWave {
    int32_t id = 1;
    int32_t commandCenterLevel = 1;
    int32_t fungulsCount = 0;
    int32_t drebblerCount = 0;
    int32_t prowlerCount = 0;
    int32_t bossCount = 0;
    int32_t timeToSpawn = 0;
};

struct ServerCampaign {
    int64_t id = 0;
    std::string name;
    int32_t x_pos = 0;
    int32_t y_pos = 0;
    int32_t commandcenterLevel = 0;
    int32_t x_size = 0;
    int32_t y_size = 0;
    int32_t fungulsCount = 0;
    int32_t drebblerCount = 0;
    int32_t prowlerCount = 0;
    int32_t bossCount = 0;
    int32_t campaignBoss = 0;
    int32_t appartments_req = 0;
    int32_t tree_req = 0;
    int32_t decore_req = 0;
    int32_t powerplant_req = 0;
};

/// The researched level of one unit, spell or hero kind.
struct Research {
    int64_t id = 0;
    ResearchType type{};                 ///< Nameless until set, and so cannot be encoded.
    std::optional<std::string> globalID; ///< The name of a UnitID, SpellID or HeroID.
    int32_t level = 0;
    bool researching = false;
    DateTime end;
};

/// What the server hands out at login: its rule tables and the research levels of the account.
struct InitializationData {
    int64_t accountID = 0;
    std::string password;
    std::optional<std::vector<std::string>> versions; ///< The client versions that the server accepts.
    List<ServerBuilding> serverBuildings;
    List<ServerUnit> serverUnits;
    List<ServerHero> serverHeros;
    List<ServerSpell> serverSpells;
    List<Research> research;
    List<ServerWave> serverWaves;
    List<ServerGloomFiend> serverGloomFiends;
    List<ServerCampaign> campaigns;
};

/// How many buildings of one kind a command center level allows, and up to which level.
struct BuildingCount {
    std::string id = "global_id"; ///< The name of a BuildingID.
    int32_t count = 0;
    int32_t maxLevel = 1;
    int32_t have = 0; ///< Filled in by whoever counts the base.
};

struct BuildingAvailability {
    int32_t level = 1;
    std::optional<std::vector<BuildingCount>> buildings;
};

} // namespace Velmor::Tarrowind::Data
