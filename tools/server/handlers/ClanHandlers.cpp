/*
 * Covers clans from founding to leaving, along with their ranking, join requests and changes of
 * rank. The handlers settle every refusal before they change a membership, and members come and go
 * through the world's JoinClan and LeaveClan. An application waits in its clan until JoinResponse
 * answers it. Kicking, promoting and demoting share ChangeMember, which checks the ranks and tells
 * the member.
 */
#include "data/Rules.h"
#include "protocol/SocialMessages.h"
#include "server/handlers/Page.h"
#include "server/handlers/PlayerText.h"
#include "server/handlers/Router.h"
#include "server/world/Records.h"
#include "server/world/Recruitment.h"
#include "server/world/Wars.h"

namespace Velmor::Tarrowind::Server {
namespace {

using Answer::success;
using Data::ClanJoinType;
using Data::ClanRank;

// The numbers run on from 2, so `tooSoon` is 3 and `requestPending` is 9. They are sent to the
// client, and a new entry in the middle would shift all that follow. `requestSent` is no refusal:
// it says that the application was filed.
enum JoinRefusal : int32_t {
    alreadyInClan = 2,
    tooSoon,
    belowMinimums,
    noSuchClan,
    clanFull,
    clanClosed,
    requestSent,
    requestPending
};
// Has the same number as `belowMinimums`, but only CreateClan answers with it, and that never
// tests minimums. `noPermission` and `atWar` likewise belong to different requests.
constexpr int32_t noGold = 4;
constexpr int32_t noPermission = 2;
constexpr int32_t atWar = 2;

constexpr int longestClanName = 30;

// Highest trophies first. The sort is stable, so clans with equal trophies stay in the order of
// the store and do not swap ranks between calls. The pointers lead into the store, so the list is
// meant for use within one request.
std::vector<const Clan*> RankedClans(const World& world) {
    std::vector<const Clan*> clans;
    for (const auto& [id, clan] : world.clans.all())
        clans.push_back(&clan);
    std::ranges::stable_sort(clans, std::greater(), [](const Clan* it) { return it->profile.trophies; });
    return clans;
}

// Fills a copy of the stored profile with what is worked out on request: rank, war, members and
// who is online. `rankIndex` counts from 0 in the list of RankedClans, so index 0 becomes rank 1.
std::shared_ptr<Data::Clan> ClanRecord(Context& context, const Clan& clan, ptrdiff_t rankIndex) {
    auto record = std::make_shared<Data::Clan>(clan.profile);
    record->id = clan.id;
    record->rank = static_cast<int32_t>(rankIndex + 1);
    const War* war = context.world.wars.Find(clan.warID);
    // Stays null without a war, and then both the war record and the members' war fields are left
    // at their defaults.
    const Data::Clan* side = war ? FindById(war->sides, clan.id) : nullptr;
    if (side)
        record->war = WarRecord(*war, *SideOf(*war, clan.id), context.now);
    for (const Account* account : context.world.MembersOf(clan.id)) {
        Data::ClanMember& member = record->members.emplace_back(MemberRecord(*account));
        member.online = context.isOnline(account->id);
        // Only those listed on the clan's side of the war get a war ID and position. OpenClan
        // picks its `warMembers` by that ID.
        if (const Data::ClanMember* fighter = side ? FindById(side->members, account->id) : nullptr) {
            member.warID = fighter->warID;
            member.warPos = fighter->warPos;
        }
    }
    return record;
}

Answer::OpenClan OpenClan(Context& context, const Request::OpenClan& request) {
    const auto clans = RankedClans(context.world);
    // An ID of 0 asks for the player's own clan. The search runs over the whole ranking because
    // the place in it gives the rank.
    const auto found = std::ranges::find(clans, request.clanID ? request.clanID : context.me().clanID, &Clan::id);
    if (found == clans.end())
        return {};
    Answer::OpenClan answer{ClanRecord(context, **found, found - clans.begin())};
    std::ranges::copy_if(answer.clan->members, std::back_inserter(answer.warMembers),
                         [](const Data::ClanMember& member) { return member.warID > 0; });
    return answer;
}

Answer::GetClans GetClans(Context& context, const Request::GetClans& request) {
    const auto clans = RankedClans(context.world);
    const Page page = PageOf(clans, Data::clansPerPage, request.page, context.me().clanID);
    Data::ClansList list{page.number, page.count};
    // `index` is the place in the full ranking, not on the page, so ranks run on from page to
    // page: index 20 is rank 21. Records are built for this page alone, since each one goes
    // through all members of its clan.
    for (int index = page.begin; index < page.end; ++index)
        list.clans.push_back(ClanRecord(context, *clans[index], index));
    return {list};
}

// Six hex digits without a leading sign. The digit is taken as unsigned char because `isxdigit` is
// undefined for negative values.
bool IsColor(std::string_view text) {
    return text.size() == std::string_view("RRGGBB").size() &&
           std::ranges::all_of(text, [](unsigned char digit) { return std::isxdigit(digit); });
}

/// False, and nothing is changed, when the form is not sound.
template <RequestsID Id>
bool ApplyForm(const Request::ClanForm<Id>& form, Data::Clan& profile) {
    const auto name = ReadPlayerText(form.name, Data::clanNameMinLength, longestClanName);
    // The join type came from the client as a number and can hold a value that the enum does not
    // name, so it is looked up among the known ones.
    if (!name || !IsColor(form.patternColor) || !IsColor(form.backgroundColor) || form.pattern < 0 ||
        form.pattern >= emblemPatterns || !std::ranges::count(Data::valuesOf<ClanJoinType>, form.joinType))
        return false;
    profile.name = Data::EncodeString(*name);
    profile.joinType = form.joinType;
    profile.minTrophies = form.minTrophies;
    profile.minTownhallLevel = form.minTownhallLevel;
    profile.pattern = form.pattern;
    profile.background = form.background;
    profile.patternColor = form.patternColor;
    profile.backgroundColor = form.backgroundColor;
    return true;
}

Answer::CreateClan CreateClan(Context& context, const Request::CreateClan& request) {
    Account& me = context.me();
    if (me.clanID != 0)
        return {alreadyInClan};
    if (context.now < me.mayJoinAt)
        return {tooSoon};
    // The clan stays a local value until the form is accepted and the price paid. A bad form
    // therefore costs nothing, and a player without enough gold leaves no clan behind.
    Clan clan{.id = context.world.NewID(), .nextApplicantsAt = context.now};
    if (!ApplyForm(request, clan.profile))
        return {refused};
    if (!me.Pay({.gold = Data::clanCreatePrice}))
        return {noGold};
    // Uses the ID of the clan as stored, so the founder enters it as leader through the same path
    // as any other member.
    context.world.JoinClan(me, context.world.clans.Add(clan).id, ClanRank::leader, context.now);
    return {success};
}

Answer::EditClan EditClan(Context& context, const Request::EditClan& request) {
    if (!context.me().May(Data::clanRanksWithEditPermission))
        return {noPermission};
    // Applies the same checks as founding a clan, but at no price.
    return {ApplyForm(request, context.world.clans.Edit(context.me().clanID).profile) ? success : refused};
}

// The order of the checks decides which answer is given when several apply: a player who is in a
// clan hears that first, even if the clan asked for does not exist. `clan` may be null until it is
// tested.
Answer::JoinClan JoinClan(Context& context, const Request::JoinClan& request) {
    World& world = context.world;
    Account& me = context.me();
    const Clan* clan = world.clans.Find(request.databaseID);
    if (me.clanID != 0)
        return {alreadyInClan};
    if (context.now < me.mayJoinAt)
        return {tooSoon};
    if (!clan)
        return {noSuchClan};
    if (clan->profile.joinType == ClanJoinType::NotAcceptingNewMembers)
        return {clanClosed};
    if (!MeetsMinimums(me, *clan))
        return {belowMinimums};
    // Holds for clans that take applications as well. JoinResponse tests it again, since the clan
    // may fill up while the application waits.
    if (IsFull(world, *clan))
        return {clanFull};
    if (clan->profile.joinType == ClanJoinType::AnyoneCanJoin) {
        world.JoinClan(me, clan->id, ClanRank::member, context.now);
        return {success};
    }
    // A player can have one application waiting in each clan, and may apply to several clans.
    if (std::ranges::count(clan->applications, me.id, &Application::applicant))
        return {requestPending};
    world.clans.Edit(clan->id).applications.push_back({world.NewID(), me.id, context.now});
    return {requestSent};
}

Answer::LeaveClan LeaveClan(Context& context, const Request::LeaveClan&) {
    if (context.me().clanID == 0)
        return {refused};
    // A clan's fighters cannot drop out during a war. KickMember refuses for the same reason.
    if (context.world.WarOf(context.me()))
        return {atWar};
    context.world.LeaveClan(context.me());
    return {success};
}

Answer::JoinRequests JoinRequests(Context& context, const Request::JoinRequests&) {
    Answer::JoinRequests answer;
    // A player without a clan gets an empty list, not a refusal.
    if (const Clan* clan = context.world.clans.Find(context.me().clanID)) {
        for (const auto& [id, applicant, time] : clan->applications) {
            const Account& account = context.world.accounts[applicant];
            answer.requests.push_back(
                {id, applicant, Data::EncodeString(account.name), account.level, account.trophies, time});
        }
    }
    return answer;
}

Answer::JoinResponse JoinResponse(Context& context, const Request::JoinResponse& request) {
    World& world = context.world;
    if (!context.me().May(Data::clanRanksWithAcceptJoinRequstsPermission))
        return {noPermission};
    Clan& clan = world.clans.Edit(context.me().clanID);
    const Application* application = FindById(clan.applications, request.requestID);
    // A full clan blocks only acceptance, so requests can still be declined.
    if (!application || (request.accept && IsFull(world, clan)))
        return {refused};
    if (request.accept)
        world.JoinClan(world.accounts.Edit(application->applicant), clan.id, ClanRank::member, context.now);
    else
        EraseById(clan.applications, request.requestID);
    return {success};
}

/// Runs `change(member)` on a member of lower rank in the player's clan. If that answers true, the member is told.
template <class Reply>
Reply ChangeMember(Context& context, int64_t id, std::span<const ClanRank> permission, auto change) {
    const Account& me = context.me();
    const Account* member = context.world.accounts.Find(id);
    // `change` stands last because it does the work: it runs only when all other tests have
    // passed. The member's rank must be strictly lower, which also keeps players from acting on
    // themselves or on equals.
    if (!me.May(permission) || !member || member->clanID != me.clanID ||
        Seniority(member->clanRank) >= Seniority(me.clanRank) || !change(context.world.accounts.Edit(id)))
        return {id, refused};
    context.Push(id, Reply{id, Reply::pushed, me.name});
    return {id, success};
}

Answer::KickMember KickMember(Context& context, const Request::KickMember& request) {
    const auto kick = [&](Account& member) {
        if (context.world.WarOf(member))
            return false;
        context.world.LeaveClan(member);
        return true;
    };
    return ChangeMember<Answer::KickMember>(context, request.databaseID, Data::clanRanksWithKickMembersPermission,
                                            kick);
}

Answer::PromoteMember PromoteMember(Context& context, const Request::PromoteMember& request) {
    const auto promote = [&](Account& member) {
        // ChangeMember has made sure that the member ranks below the player, so a next rank
        // exists. At most the member reaches the player's own rank.
        member.clanRank = ranksBySeniority.at(Seniority(member.clanRank) + 1);
        // Promoting someone to leader hands the clan over. The old leader steps down to coleader,
        // so that the clan keeps a single leader.
        if (member.clanRank == ClanRank::leader)
            context.me().clanRank = ClanRank::coleader;
        return true;
    };
    return ChangeMember<Answer::PromoteMember>(context, request.databaseID, Data::clanRanksWithPromoteMembersPermission,
                                               promote);
}

Answer::DemoteMember DemoteMember(Context& context, const Request::DemoteMember& request) {
    const auto demote = [](Account& member) {
        // There is no rank below `member` to step down to. Answering false makes ChangeMember
        // refuse, and nothing is pushed to the member.
        if (member.clanRank == ClanRank::member)
            return false;
        member.clanRank = ranksBySeniority.at(Seniority(member.clanRank) - 1);
        return true;
    };
    // Demoting takes the same permission as promoting.
    return ChangeMember<Answer::DemoteMember>(context, request.databaseID, Data::clanRanksWithPromoteMembersPermission,
                                              demote);
}

} // namespace

void AddClanHandlers(Router& router) {
    router.Add(OpenClan);
    router.Add(GetClans);
    router.Add(CreateClan);
    router.Add(EditClan);
    router.Add(JoinClan);
    router.Add(LeaveClan);
    router.Add(JoinRequests);
    router.Add(JoinResponse);
    router.Add(KickMember);
    router.Add(PromoteMember);
    router.Add(DemoteMember);
}

} // namespace Velmor::Tarrowind::Server
