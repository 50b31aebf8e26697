#pragma once

#include "server/model/Account.h"
#include "server/model/Collection.h"
#include "server/model/Society.h"

namespace Velmor::Tarrowind::Server {

/// All that the server keeps.
struct World {
    Collection<Account> accounts;
    Collection<Clan> clans;
    Collection<War> wars;
    Collection<Report> reports;
    Collection<ChatLine> chat;
    /// One sequence numbers everything. The ids below its start are those of computer players.
    int64_t lastID = 1000;

    int64_t NewID() { return ++lastID; }

    /// Calls `visit(name, collection)` for each collection.
    template <class Visitor>
    void ForEachCollection(Visitor visit) {
        visit("account", accounts);
        visit("clan", clans);
        visit("war", wars);
        visit("report", reports);
        visit("chat", chat);
    }

    bool hasChanges();
    void Keep();
    void Undo();

    std::vector<const Account*> MembersOf(int64_t clanID) const;
    /// The running war that the account takes part in, or null.
    const War* WarOf(const Account& account) const;

    void JoinClan(Account& account, int64_t clanID, Data::ClanRank rank, DateTime now);
    void WithdrawApplications(int64_t applicant);
    /// Hands the leadership on, and disbands the clan when nobody is left.
    void LeaveClan(Account& account);
    /// Keeps only as many lines of the channel as the client shows.
    void Say(const Account& author, int64_t clanID, std::string text, DateTime time);
};

inline constexpr std::array ranksBySeniority{Data::ClanRank::member, Data::ClanRank::elder, Data::ClanRank::coleader,
                                             Data::ClanRank::leader};

/// The index into `ranksBySeniority`.
int Seniority(Data::ClanRank rank);

} // namespace Velmor::Tarrowind::Server
