#pragma once

#include "protocol/Wire.h"
#include "server/Outbox.h"
#include "server/model/World.h"
#include "server/world/Bases.h"

#include <functional>

namespace Velmor::Tarrowind::Server {

/// A base that was offered for attack, and once `begun`, the attack on it.
struct Engagement {
    Data::BattleReport raid;
    std::shared_ptr<Data::Hero> defendingHero;
    std::pair<int, int> stakes; ///< The trophies to win and to lose.
    int64_t warID = 0;
    bool begun = false;
    bool heroDeployed = false;
    Resources reported; ///< The loot that the client has told of since the start.
};

/// A fight against gloomfiends, which only the client simulates.
struct Skirmish {
    int deployed = 0;
    int64_t reportedGold = 0;
};

/// What lasts as long as a connection.
struct Session {
    int64_t accountID = 0;
    int64_t lastOpponent = 0;
    std::optional<Engagement> engagement;
    std::optional<Skirmish> skirmish;
};

/// What a handler works with. Pushes and mail leave only after the changes to the world are saved.
struct Context {
    World& world;
    Session& session;
    DateTime now;
    Start start;
    std::function<bool(int64_t accountID)> isOnline;

    std::vector<std::pair<int64_t, Data::Bytes>> pushes;
    std::vector<Mail> mails;

    /// The account that is logged in.
    Account& me() { return world.accounts.Edit(session.accountID); }

    template <class Message>
    void Push(int64_t accountID, Message message) {
        pushes.emplace_back(accountID, EncodeFrame(std::move(message)));
    }
};

} // namespace Velmor::Tarrowind::Server
