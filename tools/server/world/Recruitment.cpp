/*
 * Brings computer players into clans. AdvanceRecruitment visits the clans and picks one of two
 * paths by their leader: a clan led by a computer player admits applicants who have waited long
 * enough, while another is sent new applications at intervals, which stay in its list for now.
 */
#include "server/world/Recruitment.h"

#include "data/Rules.h"
#include "server/world/Bases.h"

namespace Velmor::Tarrowind::Server {
namespace {

constexpr size_t waitingApplicants = 5;
constexpr std::chrono::seconds timeBetweenApplicants(60);
constexpr std::chrono::seconds timeToConsider(10);

bool IsLedByComputer(const World& world, const Clan& clan) {
    return std::ranges::any_of(world.MembersOf(clan.id), [](const Account* member) {
        return member->isComputer() && member->clanRank == Data::ClanRank::leader;
    });
}

void SendApplicants(World& world, Clan& clan, DateTime now) {
    // Set before the early return, so a clan that takes nobody is also left alone for the next
    // minute.
    clan.nextApplicantsAt = now + timeBetweenApplicants;
    if (clan.profile.joinType == Data::ClanJoinType::NotAcceptingNewMembers)
        return;
    // Clan id 0 stands for accounts that are in no clan.
    for (const Account* loner : world.MembersOf(0)) {
        if (clan.applications.size() < waitingApplicants && loner->isComputer() && loner->id != tutorialOpponentID &&
            MeetsMinimums(*loner, clan) && !std::ranges::count(clan.applications, loner->id, &Application::applicant))
            clan.applications.push_back({world.NewID(), loner->id, now});
    }
}

void AdmitApplicants(World& world, Clan& clan, DateTime now) {
    // Works from the front and stops at the first application that is too recent, which relies on
    // the list being in order of time. An application to a full clan is dropped.
    while (!clan.applications.empty() && now >= clan.applications.front().time + timeToConsider) {
        const Application application = clan.applications.front();
        EraseById(clan.applications, application.id);
        if (!IsFull(world, clan))
            world.JoinClan(world.accounts.Edit(application.applicant), clan.id, Data::ClanRank::member, now);
    }
}

} // namespace

bool MeetsMinimums(const Account& account, const Clan& clan) {
    return account.trophies >= clan.profile.minTrophies &&
           account.commandCenterLevel() >= clan.profile.minTownhallLevel;
}

bool IsFull(const World& world, const Clan& clan) {
    return std::ssize(world.MembersOf(clan.id)) >= Data::clanMaxMembers;
}

void AdvanceRecruitment(World& world, DateTime now) {
    for (const auto& [id, clan] : world.clans.all()) {
        const bool expectsApplicants = clan.nextApplicantsAt && now >= *clan.nextApplicantsAt;
        // Keeps Edit from being called for clans with nothing to do.
        if (!expectsApplicants && clan.applications.empty())
            continue;
        if (IsLedByComputer(world, clan))
            AdmitApplicants(world, world.clans.Edit(id), now);
        else if (expectsApplicants)
            SendApplicants(world, world.clans.Edit(id), now);
    }
}

} // namespace Velmor::Tarrowind::Server
