#pragma once

#include "data/DateTime.h"
#include "data/Enums.h"
#include "data/Forward.h"

#include <optional>
#include <string>

namespace Velmor::Tarrowind::Data {

struct ClanMember {
    int64_t id = 0;
    std::string name = "Player"; ///< Base64: show it through DecodeString.
    int32_t level = 1;
    int32_t xp = 0;
    int32_t rank = 0;
    int32_t trophies = 0;
    int32_t townHallLevel = 1;
    bool online = false;
    int64_t clanID = 0;
    int32_t clanRank = 0; ///< A ClanRank value.
    int64_t warID = 0;
    int32_t warPos = 0;
};

struct ClanWarAttack {
    int64_t id = 0;
    DateTime start;
    int64_t attacker = 0;
    int64_t defender = 0;
    int32_t stars = 0;
    int32_t gold = 0;
    int32_t power = 0;
    int32_t wood = 0;
    bool starsCounted = false;
};

struct ClanWar {
    int64_t id = 0; ///< 0 when the clan is not at war.
    int64_t clan1 = 0;
    int64_t clan2 = 0;
    int32_t stage = 0;
    DateTime start;
    std::vector<ClanWarAttack> attacks;
};

struct Clan {
    int64_t id = 0;
    std::string name = "Clan"; ///< Base64: show it through DecodeString.
    ClanJoinType joinType = ClanJoinType::AnyoneCanJoin;
    int32_t level = 1;
    int32_t xp = 0;
    int32_t rank = 0;
    int32_t trophies = 0;
    int32_t minTrophies = 0;
    int32_t minTownhallLevel = 0;
    int32_t pattern = 0;
    int32_t background = 0;
    std::string patternColor;    ///< RRGGBB.
    std::string backgroundColor; ///< RRGGBB.
    std::vector<ClanMember> members;
    ClanWar war;
};

struct ClansList {
    int32_t page = 1;
    int32_t pagesCount = 1;
    List<Clan> clans;
};

/// One war with both of its clans.
struct ClanWarData {
    int64_t id = 0;
    bool searching = false;
    int32_t count = 0;
    std::string starter; ///< Base64: show it through DecodeString.
    int64_t clan1ID = 0;
    int64_t clan2ID = 0;
    int64_t winnerID = 0;
    int32_t size = 0;
    bool hasReport = false;
    int32_t clan1Stars = 0;
    int32_t clan2Stars = 0;
    int32_t maxStars = 0;
    DateTime startTime;
    std::shared_ptr<Clan> clan1;
    std::shared_ptr<Clan> clan2;
};

struct ClanWarSearchMember {
    int32_t tempPosition = -1;
    int32_t warPosition = -1;
    ClanMember data;
    List<Building> Buildings;
    int32_t wallsPower = 0;
    int32_t defencePower = 0;
    int32_t townHall = 0;
    int32_t spellFactory = 0;
    int32_t darkSpellFactory = 0;
    int32_t barracks = 0;
    int32_t darkBarracks = 0;
    int32_t campsCapacity = 0;
};

/// A clan's entry in the war matchmaking. Never sent.
struct ClanWarSearch {
    int64_t id = 0;
    int64_t clan = 0;
    int64_t player = 0;
    DateTime time;
    std::optional<std::vector<ClanWarSearchMember>> members;
    std::vector<int64_t> notMatch;
    int32_t match = -1;
    bool handled = false;
};

struct JoinRequest {
    int64_t id = 0;
    int64_t accountID = 0;
    std::string name; ///< Base64: show it through DecodeString.
    int32_t level = 1;
    int32_t trophies = 0;
    DateTime time;
};

/// A chat message; the name is spelled so on the wire.
struct CharMessage {
    int64_t id = 0;
    int64_t accountID = 0;
    std::string name;
    ChatType type{}; ///< Nameless until set, and so cannot be encoded.
    int64_t globalID = 0;
    int64_t clanID = 0;
    std::string message; ///< Base64: show it through DecodeString.
    std::string color;
    std::string time;
};

struct PlayerRank {
    int64_t id = 0;
    int32_t rank = 0;
    std::string name;
    int32_t trophies = 0;
    int32_t xp = 0;
    int32_t level = 0;
};

struct PlayersRanking {
    int32_t page = 1;
    int32_t pagesCount = 1;
    std::vector<PlayerRank> players;
};

} // namespace Velmor::Tarrowind::Data
