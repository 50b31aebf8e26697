/*
 * Routes each server answer to its handler by the id that came with it. A table of Route entries
 * pairs an id with a function that decodes the packet into the matching message type and hands it
 * on. Most handlers are the templates Raise, Rush and RushOnSuccess, which differ in whether they
 * also ask for an early sync; the others add logging, update local data or show a box. Subscribers
 * are told before the sync is requested.
 */
#include "game/common/AnswerDispatcher.h"

#include "game/common/MessageBox.h"
#include "game/common/Player.h"
#include "protocol/Messages.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind {

namespace {

using namespace Answer;

// Takes a Player it does not use, so that it has the signature that Route expects of a handler.
template <class Message>
void Raise(Player&, const Message& answer) {
    Player::Answered<Message>().Raise(answer);
}

// Asks for a sync whatever the status, unlike RushOnSuccess.
template <class Message>
void Rush(Player& player, const Message& answer) {
    Raise(player, answer);
    player.RushSyncRequest();
}

// A failed answer is still raised, so that subscribers can react to it, but asks for no sync.
template <class Message>
void RushOnSuccess(Player& player, const Message& answer) {
    Raise(player, answer);
    if (answer.status == success)
        player.RushSyncRequest();
}

// The switch only logs the refusals. Success has no case and passes silently to RushOnSuccess,
// which treats every status alike in raising it.
void Built(Player& player, const Build& answer) {
    switch (answer.status) {
    case Build::unknown: spdlog::info("Unknown"); break;
    case Build::noResources: spdlog::info("No resources"); break;
    case Build::maxLevel: spdlog::info("Max level"); break;
    case Build::placeTaken: spdlog::info("Place taken"); break;
    case Build::noBuilder: spdlog::info("No builder"); break;
    case Build::maxLimitReached: spdlog::info("Max limit reached"); break;
    }
    RushOnSuccess(player, answer);
}

// A status without a case of its own is logged by the default branch, then raised like the others
// without a sync.
void Trained(Player& player, const Train& answer) {
    switch (answer.status) {
    case success: spdlog::info("Train: Rush Sync Request happend."); break;
    case Train::noResources: spdlog::info("Train: No resources."); break;
    case Train::noCapacity: spdlog::info("Train: No capacity."); break;
    case Train::unitNotFound: spdlog::info("Train: Server unit not found."); break;
    default: spdlog::info("Train: Nothing happend.");
    }
    RushOnSuccess(player, answer);
}

void BoughtGems(Player& player, const BuyGem& answer) {
    spdlog::info("got buygem response: {}", answer.status);
    RushOnSuccess(player, answer);
}

// Stores the new level locally instead of rushing a sync, and does so before raising, so that
// subscribers already find it in the initialization data.
void Researched(Player& player, const Research& answer) {
    if (answer.status == success) {
        auto& levels = player.initializationData->research;
        // Replaces the entry with the same id, or appends one: with ids 1 and 2 known, an answer
        // for 2 overwrites the second entry, and one for 3 adds a third.
        const auto known = std::ranges::find(levels, answer.research->id, &Data::Research::id);
        (known != levels.end() ? *known : levels.emplace_back()) = answer.research;
    }
    Raise(player, answer);
}

// A list that holds reports sets the unread count to 0 before the answer is raised; an empty list
// leaves the count as it was.
void ReportsListed(Player& player, const BattleReports& answer) {
    if (!answer.reports.empty())
        Player::events.unreadBattleReportsChanged.Raise(0);
    Raise(player, answer);
}

/// A push to the member concerned is a notice, and is not raised.
template <class Message>
void RankChanged(Player& player, const Message& answer) {
    if (answer.response != Message::pushed)
        return Raise(player, answer);
    // One template serves both messages, so the verb comes from the message type and not from the
    // answer's content.
    const char* verb = Message::id == RequestsID::PROMOTEMEMBER ? "promoted" : "demoted";
    MessageBox::Open(MessageBox::notice, MessageBox::usualDim, false, [](int, int) { MessageBox::Close(); },
                     {fmt::format("{} {} your clan rank.", answer.name, verb)}, {"OK"});
}

// Hides the message type behind a common signature. The type is deduced from the handler's second
// parameter, which also supplies the id, so an id cannot be paired with the wrong decoder. The
// constructor is not explicit, because the table lists bare functions.
struct Route {
    template <class Message>
    Route(void (*handle)(Player&, const Message&))
        : id(Message::id),
          deliver([handle](Player& player, Packet& packet) { handle(player, Decode<Message>(packet)); }) {}

    RequestsID id;
    std::function<void(Player&, Packet&)> deliver;
};

// clang-format off
const Route routes[] = {
    // The account and the store. Player handles the login and the sync itself.
    RushOnSuccess<Rename>, Raise<EmailCode>, Raise<EmailConfirm>,
    RushOnSuccess<BuyShield>, RushOnSuccess<BuyResource>, BoughtGems,

    // The base. Whether a move rushes a sync depends on the building being on the grid, so the grid decides.
    Built, Raise<Replace>, Rush<Collect>, Rush<Boost>,
    RushOnSuccess<Upgrade>, RushOnSuccess<InstantBuild>, RushOnSuccess<CampaignRemove>,

    // The army.
    Trained, RushOnSuccess<CancelTrain>, RushOnSuccess<Brew>, RushOnSuccess<CancelBrew>,
    Researched, RushOnSuccess<InstantResearch>,
    RushOnSuccess<SummonHero>, RushOnSuccess<HeroRegen>, RushOnSuccess<InstantRegen>,
    RushOnSuccess<HeroUpgrade>, RushOnSuccess<InstantHeroUpgrade>,

    // Battles.
    Raise<BattleFind>, Raise<WarAttack>, Raise<Scout>, Raise<BattleStart>, Raise<BattleEnd>,
    Raise<PVEAttackStart>, Raise<PVEAttackEnd>, Raise<PVEDefenseBattleStart>, Raise<PVEDefenseBattleEnd>,
    ReportsListed, Raise<BattleReport>,

    // Clans, wars, chat and the ranking.
    Raise<OpenClan>, Raise<GetClans>, Raise<JoinClan>, Raise<LeaveClan>, Raise<EditClan>, Raise<CreateClan>,
    Raise<JoinRequests>, Raise<JoinResponse>, Raise<KickMember>, RankChanged<PromoteMember>, RankChanged<DemoteMember>,
    Raise<OpenWar>, Raise<StartWar>, Raise<CancelWar>, Raise<WarStarted>, Raise<WarReportList>, Raise<WarReport>,
    Raise<GetChats>, Raise<SendChat>, Raise<ReportChat>, Raise<PlayersRank>,
};
// clang-format on

} // namespace

// Takes the first route with this id, so a second handler for the same message would never run.
// Without a match the packet is left unread.
void DispatchAnswer(Player& player, RequestsID id, Packet& packet) {
    if (const Route* route = std::ranges::find(routes, id, &Route::id); route != std::end(routes))
        route->deliver(player, packet);
}

} // namespace Velmor::Tarrowind
