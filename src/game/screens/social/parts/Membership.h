#pragma once

#include "data/Rules.h"
#include "game/common/Player.h"

namespace Velmor::Tarrowind {

/// Where the player stands in their clan, as of the last sync.
struct Membership {
    int64_t accountID;
    int64_t clanID;
    int clanRank;

    static Membership OfPlayer() {
        const Data::Player& player = *Player::instanse()->data;
        return {player.id, player.clanID, player.clanRank};
    }

    bool inClan() const { return clanID > 0; }
    bool leads() const { return clanRank == static_cast<int>(Data::ClanRank::leader); }
    bool BelongsTo(int64_t clan) const { return inClan() && clanID == clan; }
    bool May(std::span<const Data::ClanRank> ranks) const { return Data::HasPermission(ranks, clanRank); }
};

} // namespace Velmor::Tarrowind
