/*
 * Carries out changes that touch several documents: joining and leaving clans, and chat. Documents
 * that the methods look up themselves are changed through Edit, Add or Remove, so that Save and
 * Undo see them; an account passed in to be changed must itself come from `accounts.Edit`. Keep
 * and Undo act on all collections at once.
 */
#include "server/model/World.h"

#include "data/Rules.h"

namespace Velmor::Tarrowind::Server {

using Data::ClanRank;

bool World::hasChanges() {
    bool changed = false;
    ForEachCollection([&](auto, auto& collection) { changed |= !collection.changes().empty(); });
    return changed;
}

void World::Keep() {
    ForEachCollection([](auto, auto& collection) { collection.Keep(); });
}

// `lastID` is not set back, so ids given out since the last Keep are skipped.
void World::Undo() {
    ForEachCollection([](auto, auto& collection) { collection.Undo(); });
}

std::vector<const Account*> World::MembersOf(int64_t clanID) const {
    std::vector<const Account*> members;
    for (const auto& [id, account] : accounts.all())
        if (account.clanID == clanID)
            members.push_back(&account);
    return members;
}

// Being in a clan at war is not enough: the account must be among the members listed on one of the
// sides.
const War* World::WarOf(const Account& account) const {
    const Clan* clan = clans.Find(account.clanID);
    const War* war = clan ? wars.Find(clan->warID) : nullptr;
    const auto fightsFor = [&](const Data::Clan& side) { return FindById(side.members, account.id) != nullptr; };
    return war && std::ranges::any_of(war->sides, fightsFor) ? war : nullptr;
}

void World::JoinClan(Account& account, int64_t clanID, ClanRank rank, DateTime now) {
    account.clanID = clanID;
    account.clanRank = rank;
    account.mayJoinAt = now + std::chrono::hours(Data::clanJoinTimeGapHours);
    WithdrawApplications(account.id);
}

void World::WithdrawApplications(int64_t applicant) {
    const auto isTheirs = [&](const Application& application) { return application.applicant == applicant; };
    // Only clans with a matching application are edited, so the others do not count as changed.
    // Edit adds and removes no clan, so the loop can go on.
    for (const auto& [id, clan] : clans.all())
        if (std::ranges::any_of(clan.applications, isTheirs))
            std::erase_if(clans.Edit(id).applications, isTheirs);
}

void World::LeaveClan(Account& account) {
    // Clearing `clanID` now keeps the leaver out of MembersOf below. For an account without a
    // clan, Edit throws.
    Clan& clan = clans.Edit(std::exchange(account.clanID, 0));
    const bool led = std::exchange(account.clanRank, ClanRank::member) == ClanRank::leader;
    if (clan.search && std::ranges::count(clan.search->roster, account.id))
        clan.search.reset();

    const std::vector<const Account*> members = MembersOf(clan.id);
    if (members.empty()) {
        clans.Remove(clan.id);
    } else if (led) {
        // Rank counts before trophies: an elder with 100 goes before a member with 3000. On a tie
        // the lowest id wins.
        const auto claim = [](const Account* it) { return std::pair(Seniority(it->clanRank), it->trophies); };
        accounts.Edit(std::ranges::max(members, {}, claim)->id).clanRank = ClanRank::leader;
    }
}

void World::Say(const Account& author, int64_t clanID, std::string text, DateTime time) {
    chat.Add({NewID(), clanID, author.id, author.name, std::move(text), time});

    std::vector<int64_t> channel;
    for (const auto& [id, line] : chat.all())
        if (line.clanID == clanID)
            channel.push_back(id);
    // Ids rise with each line, so the front is the oldest. A call adds one line, so dropping one
    // keeps the channel at its limit.
    if (std::ssize(channel) > (clanID ? Data::clanChatArchiveMaxMessages : Data::globalChatArchiveMaxMessages))
        chat.Remove(channel.front());
}

int Seniority(ClanRank rank) {
    return static_cast<int>(std::ranges::find(ranksBySeniority, rank) - ranksBySeniority.begin());
}

} // namespace Velmor::Tarrowind::Server
