#pragma once

#include "data/BattleRecords.h"
#include "data/SocialRecords.h"
#include "server/model/Resources.h"

// What the server keeps beside accounts.
namespace Velmor::Tarrowind::Server {

using Data::DateTime;

/// How many the client has pictures for.
inline constexpr int emblemPatterns = 16;

struct Application {
    int64_t id = 0;
    int64_t applicant = 0;
    DateTime time;
};

struct WarSearch {
    std::string starter; ///< A plain name.
    std::vector<int64_t> roster;
    DateTime since;
};

struct Clan {
    int64_t id = 0;
    Data::Clan profile; ///< Without members, rank and war, which follow from the rest of the world.
    std::vector<Application> applications;
    std::optional<DateTime> nextApplicantsAt; ///< Computer players apply only to clans that people founded.
    std::optional<WarSearch> search;
    int64_t warID = 0;
};

struct War {
    int64_t id = 0;
    DateTime start;
    /// The two clans as they were when they met, each with the members who take part and the attacks that they made.
    std::array<Data::Clan, 2> sides;
    bool over = false;
};

struct RaidOutcome {
    int stars = 0;
    int trophies = 0; ///< The attacker's gain, or loss.
    int unitsDeployed = 0;
    int frames = 0;
    Resources loot;
};

struct Report {
    int64_t id = 0;
    int64_t attacker = 0;
    int64_t defender = 0;
    DateTime time;
    bool seenByDefender = false;
    /// None for the attack that greets a new account: that one is only fought when it is first looked at.
    std::optional<RaidOutcome> outcome;
    Data::BattleReport replay;
};

struct ChatLine {
    int64_t id = 0;
    int64_t clanID = 0; ///< The clan whose channel this is; 0 for the global one.
    int64_t author = 0;
    std::string authorName;
    std::string text; ///< Plain UTF-8.
    DateTime time;
};

} // namespace Velmor::Tarrowind::Server
