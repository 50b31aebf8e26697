/*
 * Handles clan wars for the players: the search for an opponent, the view of the current war,
 * attacks, scouting and the reports of past wars. StartWar and CancelWar only set or clear the
 * search on the clan. Answers about a war are built by Summary and FullView, which put the asking
 * clan first, so handlers first find its side with SideOf.
 */
#include "data/Rules.h"
#include "data/Text.h"
#include "protocol/BattleMessages.h"
#include "protocol/SocialMessages.h"
#include "server/handlers/Engagements.h"
#include "server/handlers/Router.h"
#include "server/world/Records.h"
#include "server/world/Wars.h"

namespace Velmor::Tarrowind::Server {
namespace {

using Answer::success;
using Data::BattleType;

/// The score, with the asking clan first.
Data::ClanWarData Summary(const War& war, size_t ownSide) {
    const Data::Clan& own = war.sides[ownSide];
    // A war has two sides, 0 and 1, so 1 minus one's own gives the other.
    const Data::Clan& enemy = war.sides[1 - ownSide];
    // The winner stays 0 while the war goes on and after a draw, when the lead is 0.
    const int lead = StarsOf(own) - StarsOf(enemy);
    const auto size = static_cast<int32_t>(own.members.size());
    return {.id = war.id,
            .count = size,
            .clan1ID = own.id,
            .clan2ID = enemy.id,
            .winnerID = war.over && lead != 0 ? (lead > 0 ? own : enemy).id : 0,
            .size = size,
            .hasReport = war.over,
            .clan1Stars = StarsOf(own),
            .clan2Stars = StarsOf(enemy),
            .maxStars = MaxStars(war),
            .startTime = war.start};
}

std::shared_ptr<Data::ClanWarData> FullView(const War& war, size_t ownSide, DateTime now) {
    const auto clanRecord = [&](size_t side) {
        // This is a copy, so filling in its war record leaves the stored war alone.
        auto record = std::make_shared<Data::Clan>(war.sides[side]);
        record->war = WarRecord(war, side, now);
        return record;
    };
    auto view = std::make_shared<Data::ClanWarData>(Summary(war, ownSide));
    view->clan1 = clanRecord(ownSide);
    view->clan2 = clanRecord(1 - ownSide);
    return view;
}

const War* WarOfMyClan(Context& context) {
    const Clan* clan = context.world.clans.Find(context.me().clanID);
    // Null when the player has no clan as well as when the clan has no war.
    return clan ? context.world.wars.Find(clan->warID) : nullptr;
}

Answer::OpenWar OpenWar(Context& context, const Request::OpenWar&) {
    const int64_t clanID = context.me().clanID;
    // The side can be read unchecked because the war was found through this same clan.
    if (const War* war = WarOfMyClan(context))
        return {FullView(*war, *SideOf(*war, clanID), context.now)};

    // Without a war or a search, the client still gets a view, just an empty one, and not null.
    auto view = std::make_shared<Data::ClanWarData>();
    if (const Clan* clan = context.world.clans.Find(clanID); clan && clan->search) {
        view->searching = true;
        view->count = static_cast<int32_t>(clan->search->roster.size());
        view->starter = Data::EncodeString(clan->search->starter);
    }
    return {view};
}

Answer::StartWar StartWar(Context& context, const Request::StartWar& request) {
    const Account& me = context.me();
    if (!me.May(Data::clanRanksWithWarPermission))
        return {refused};
    Clan& clan = context.world.clans.Edit(me.clanID);
    const auto isChosen = [&](const Account* member) { return std::ranges::count(request.members, member->id) > 0; };
    // Counts the clan's members that the request names. Strangers and repeated ids make this
    // smaller than the request: a list of 7 and 7 again counts one member against two entries, and
    // is refused below.
    const auto size = std::ranges::count_if(context.world.MembersOf(clan.id), isChosen);
    // The clan must be neither searching nor at war, and the size has to be one of those that wars
    // are offered in.
    if (clan.search || clan.warID != 0 || size != std::ssize(request.members) ||
        !std::ranges::count(Data::clanWarAvailableCounts, size))
        return {refused};
    clan.search = WarSearch{me.name, request.members, context.now};
    return {success};
}

Answer::CancelWar CancelWar(Context& context, const Request::CancelWar&) {
    if (!context.me().May(Data::clanRanksWithWarPermission))
        return {refused};
    // Clears the search and tells in one step whether there was one, so cancelling twice is
    // refused the second time.
    return {std::exchange(context.world.clans.Edit(context.me().clanID).search, std::nullopt) ? success : refused};
}

Answer::WarAttack WarAttack(Context& context, const Request::WarAttack& request) {
    AbandonEngagement(context); // First, since it may use up the last attack.
    const Account& me = context.me();
    const War* war = context.world.WarOf(me);
    const Account* defender = context.world.accounts.Find(request.databaseID);
    if (!war || !defender || StageOf(*war, context.now) != WarStage::battle)
        return {};
    const size_t side = *SideOf(*war, me.clanID);
    // The target must be listed in the war on the other side, so clanmates can't be attacked.
    if (AttacksMade(war->sides[side], me.id) >= Data::clanWarAttacksPerPlayer ||
        !FindById(war->sides[1 - side].members, defender->id))
        return {};
    // OfferEngagement abandons the current battle as well, but finds none here, since that was
    // done at the top.
    return {defender->id, OfferEngagement(context, *defender, BattleType::war)};
}

Answer::Scout Scout(Context& context, const Request::Scout& request) {
    const Account* target = context.world.accounts.Find(request.databaseID);
    if (!target)
        return {refused};
    // War reports have a scout button too, so past wars count.
    const auto metInWar = [&](const War& war) {
        // Either side of the war will do for the target, so a player can also scout those who
        // fought on their own side.
        return SideOf(war, context.me().clanID) &&
               std::ranges::any_of(war.sides, [&](const Data::Clan& it) { return FindById(it.members, target->id); });
    };
    if (std::ranges::none_of(context.world.wars.all() | std::views::values, metInWar))
        return {refused};
    // Only shows the base. Unlike WarAttack, it stages no raid and leaves the session's battle as
    // it is.
    return {success, BattleType::war, PublicRecord(Visit(*target, context.now), BattleType::war, context.now)};
}

Answer::WarReportList WarReportList(Context& context, const Request::WarReportList&) {
    Answer::WarReportList answer;
    // Goes through the wars from last to first, and leaves out those still being fought.
    for (const auto& [id, war] : context.world.wars.all() | std::views::reverse)
        if (const auto side = SideOf(war, context.me().clanID); side && war.over)
            answer.reports.push_back(Summary(war, *side));
    return answer;
}

Answer::WarReport WarReport(Context& context, const Request::WarReport& request) {
    const War* war = context.world.wars.Find(request.databaseID);
    // The pointer is tested before SideOf reads it. An unknown war, one still going on and one
    // without the player's clan all give a null report.
    const auto side = war && war->over ? SideOf(*war, context.me().clanID) : std::nullopt;
    return {side ? FullView(*war, *side, context.now) : nullptr};
}

} // namespace

void AddWarHandlers(Router& router) {
    router.Add(OpenWar);
    router.Add(StartWar);
    router.Add(CancelWar);
    router.Add(WarAttack);
    router.Add(Scout);
    router.Add(WarReportList);
    router.Add(WarReport);
}

} // namespace Velmor::Tarrowind::Server
