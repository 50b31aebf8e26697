#pragma once

#include "data/DateTime.h"
#include "data/Enums.h"
#include "data/Forward.h"
#include "data/PlayerRecords.h"

#include <optional>
#include <string>

namespace Velmor::Tarrowind {
class Battle;
}

namespace Velmor::Tarrowind::Data {

/// One deployment: a database id and a cell. The embedded record is null in the frames that the client sends, and
/// filled in those of a stored report. The other entry records are alike.
struct BattleFrameUnit {
    int64_t id = 0;
    int32_t x = 0;
    int32_t y = 0;
    std::shared_ptr<Unit> unit;
};

struct BattleFrameSpell {
    int64_t id = 0;
    int32_t x = 0;
    int32_t y = 0;
    std::shared_ptr<Spell> spell;
};

struct BattleFrameHero {
    int64_t id = 0;
    int32_t x = 0;
    int32_t y = 0;
    std::shared_ptr<Hero> hero;
};

struct PVEBattleFrameHero {
    int64_t id = 0;
    int32_t x = 0;
    int32_t y = 0;
    std::shared_ptr<Hero> hero;
};

struct PVEBattleFrameGloomFiend {
    int64_t id = 0;
    int32_t x = 0;
    int32_t y = 0;
    std::shared_ptr<GloomFiend> gloomFiend;
};

/// What was deployed in one simulation frame of a battle between players.
struct BattleFrame {
    int32_t frame = 0;
    std::vector<BattleFrameUnit> units;
    std::vector<BattleFrameSpell> spells;
    std::vector<BattleFrameHero> heroes;
    std::vector<BattleFrameHero> opHeroes; ///< The defender's hero.
};

struct PVEAttackBattleFrame {
    int32_t frame = 0;
    std::vector<BattleFrameUnit> units;
    std::vector<BattleFrameSpell> spells;
    std::vector<BattleFrameHero> heroes;
    std::vector<PVEBattleFrameGloomFiend> gloomfiends;
};

struct PVEDefenseBattleFrame {
    int32_t frame = 0;
    std::vector<PVEBattleFrameGloomFiend> enemyUnits;
    std::vector<PVEBattleFrameHero> heroes;
};

/// A stored battle, to be replayed.
struct BattleReport {
    int64_t attacker = 0;
    int64_t defender = 0;
    int32_t totalFrames = 0;
    BattleType type = BattleType::normal;
    List<Building> buildings;
    std::vector<BattleFrame> frames;
};

struct BattleReportItem {
    int64_t id = 0;
    int64_t attacker = 0;
    int64_t defender = 0;
    std::string username; ///< Base64: show it through DecodeString.
    DateTime time;
    int32_t stars = 0;
    int32_t trophies = 0;
    int32_t gold = 0;
    int32_t power = 0;
    int32_t wood = 0;
    bool seen = false;
    bool hasReply = false; ///< Whether it can be replayed.
};

struct OpponentData {
    int64_t id = 0;
    std::shared_ptr<Player> data;
    std::optional<List<Building>> buildings;
};

struct PVEOpponentData {
    int64_t id = 0;
    std::shared_ptr<Player> data;
    std::optional<List<Building>> buildings;
    std::optional<List<GloomFiend>> lootGloomFiends;
};

/// What can be looted from one building, as the server computed it.
struct BattleStartBuildingData {
    BuildingID id = BuildingID::commandcenter;
    int64_t databaseID = 0;
    int32_t lootGoldStorage = 0;
    int32_t lootPowerStorage = 0;
    int32_t lootWoodStorage = 0;
};

/// A battle in progress with its frames. Never sent.
struct BattleData {
    std::shared_ptr<Battle> battle;
    BattleType type = BattleType::normal;
    std::vector<BattleFrame> savedFrames;
    std::vector<BattleFrame> frames;
};

} // namespace Velmor::Tarrowind::Data
