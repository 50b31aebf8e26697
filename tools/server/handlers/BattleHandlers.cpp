/*
 * Takes a raid from the search for an opponent to the reading of its report. The session's
 * engagement is the state that the battle handlers share: a find offers it, a start marks it
 * begun, each frame is checked against the player's stocks and added to its raid, and an end
 * closes it through EndEngagement. A start that does not match the offer changes nothing, and
 * neither does a frame before the start. The report handlers need no engagement, as they read the
 * reports kept in the world.
 */
#include "data/Rules.h"
#include "data/Text.h"
#include "protocol/BattleMessages.h"
#include "server/handlers/Engagements.h"
#include "server/handlers/Router.h"
#include "server/world/Dice.h"
#include "server/world/Raid.h"
#include "server/world/Records.h"

namespace Velmor::Tarrowind::Server {
namespace {

using Answer::success;
using Data::BattleType;

// The first tests bind computer accounts too, while those for being online, ban, shield and
// barracks spare them. A shield that ends exactly now protects no longer.
bool MayBeRaided(Context& context, const Account& other) {
    const Account& me = context.me();
    // A `clanID` of 0 means no clan, so it is tested first. Otherwise two players without a clan
    // would count as clanmates.
    if (other.id == tutorialOpponentID || other.id == context.session.lastOpponent ||
        other.commandCenterLevel() != me.commandCenterLevel() || (me.clanID != 0 && other.clanID == me.clanID))
        return false;
    // One who has no barracks yet is still in the tutorial.
    return other.isComputer() || (!context.isOnline(other.id) && !other.banned && other.shieldEnd <= context.now &&
                                  other.Count(Data::BuildingID::barracks) > 0);
}

Resources SearchPrice(const Account& account) {
    return {.gold = Data::GetBattleSearchCost(account.commandCenterLevel())};
}

Answer::BattleFind BattleFind(Context& context, const Request::BattleFind&) {
    std::vector<const Account*> candidates;
    for (const auto& [id, account] : context.world.accounts.all())
        if (MayBeRaided(context, account))
            candidates.push_back(&account);
    // The empty list is tested before the payment, so a search that finds nobody costs nothing. If
    // the payment fails, the session keeps its last opponent.
    if (candidates.empty() || !context.me().Pay(SearchPrice(context.me())))
        return {};
    const Account& defender = *Dice(context.world.NewID()).Pick(candidates);
    // MayBeRaided reads this at the next search. If only A and B qualify, the searches give A, B,
    // A and so on. If only A does, the second search comes back empty.
    context.session.lastOpponent = defender.id;
    return {defender.id, OfferEngagement(context, defender, BattleType::normal)};
}

/// The tutorial cannot go on without its opponent, so that one is found even for a player who cannot pay.
Answer::BattleFind TutorialBattleFind(Context& context, const Request::TutorialBattleFind&) {
    // The opponent is not noted as the last one, since MayBeRaided refuses the tutorial's base
    // anyway.
    std::ignore = context.me().Pay(SearchPrice(context.me()));
    return {tutorialOpponentID,
            OfferEngagement(context, context.world.accounts[tutorialOpponentID], BattleType::normal)};
}

/// The buildings that the client sends are not trusted: the battle is fought on those that it was offered.
Answer::BattleStart BattleStart(Context& context, const Request::BattleStart& request) {
    const int64_t defender = request.opponent.Decode().id;
    std::optional<Engagement>& engagement = context.session.engagement;
    // An offer can be started once, and only against the defender and in the battle type that it
    // was made for.
    if (!engagement || engagement->begun || engagement->raid.defender != defender ||
        engagement->raid.type != request.type)
        return {};
    // From here on BattleFrame accepts frames, and PVEEnemyKilled counts loot towards this raid.
    engagement->begun = true;
    // Only a normal battle costs the attacker his own shield. The other types leave it as it is.
    if (request.type == BattleType::normal)
        context.me().shieldEnd = {};
    return {true, true, engagement->stakes.first, engagement->stakes.second, LootOnOffer(engagement->raid)};
}

/// Keeps the entries that lie on the battle grid and for which `recordOf(id)` gives a record, and embeds that.
template <class Entry, class Record>
void Embed(std::vector<Entry>& entries, std::shared_ptr<Record> Entry::*field, auto recordOf) {
    // The offset widens the grid on both sides. With a grid of 40 and an offset of 2, say,
    // coordinates from -2 to 41 would pass.
    const auto isOnGrid = [](int it) {
        return it >= -Data::battleGridOffset && it < Data::gridSize + Data::battleGridOffset;
    };
    // `recordOf` may use up what it looks up, so it runs once for an entry and not at all for one
    // off the grid. The assignment also replaces whatever record the client put there.
    for (Entry& entry : entries)
        entry.*field = isOnGrid(entry.x) && isOnGrid(entry.y) ? recordOf(entry.id) : nullptr;
    std::erase_if(entries, [&](const Entry& entry) { return !(entry.*field); });
}

void BattleFrame(Context& context, const Request::BattleFrame& request) {
    std::optional<Engagement>& engagement = context.session.engagement;
    if (!engagement || !engagement->begun)
        return;
    Account& me = context.me();
    Data::BattleFrame frame = request.frame;
    // When Spend yields nothing, the entry gets no record and Embed drops it, so the stored raid
    // holds only units that the account gave up. The spells work the same way.
    Embed(frame.units, &Data::BattleFrameUnit::unit, [&](int64_t id) {
        const auto unit = Spend(me.units, id);
        return unit ? UnitRecord(me, *unit) : nullptr;
    });
    Embed(frame.spells, &Data::BattleFrameSpell::spell, [&](int64_t id) {
        const auto spell = Spend(me.spells, id);
        return spell ? SpellRecord(me, *spell) : nullptr;
    });
    // The hero is not taken from the account as units are, so a flag that lasts through all frames
    // limits him to one deployment. `canFight` comes first, so that a refused entry does not use
    // that up.
    Embed(frame.heroes, &Data::BattleFrameHero::hero, [&](int64_t id) {
        const bool canFight = me.hero && me.hero->id == id && !me.hero->recoveredAt;
        return canFight && !std::exchange(engagement->heroDeployed, true) ? HeroRecord(me, context.now) : nullptr;
    });
    // The ID does not matter here. The first entry on the grid takes the defending hero out of the
    // engagement, and later ones find null and are dropped.
    Embed(frame.opHeroes, &Data::BattleFrameHero::hero,
          [&](int64_t) { return std::exchange(engagement->defendingHero, nullptr); });
    engagement->raid.frames.push_back(std::move(frame));
}

Answer::BattleEnd BattleEnd(Context& context, const Request::BattleEnd& request) {
    // Both lists go by position and differ in order: the trophies come second here but sixth in
    // the answer.
    const auto [stars, trophies, unitsDeployed, frames, loot] = EndEngagement(context, request.frame);
    return {stars, unitsDeployed, loot.gold, loot.power, loot.wood, trophies, frames};
}

bool Concerns(const Report& report, int64_t accountID) {
    return report.attacker == accountID || report.defender == accountID;
}

// A report without an outcome is fought when it is first needed, and the result is stored for
// later readers. `report` must refer to the entry in the store, not to a copy, because the last
// line reads the outcome that was just written through Edit.
const RaidOutcome& OutcomeOf(World& world, const Report& report) {
    if (!report.outcome) {
        Report& unfought = world.reports.Edit(report.id);
        unfought.outcome = Fight(report.replay, std::nullopt, Data::GetBattleTrophies(0, 0)).outcome;
        unfought.replay.totalFrames = unfought.outcome->frames;
    }
    return *report.outcome;
}

Answer::BattleReports BattleReports(Context& context, const Request::BattleReports&) {
    World& world = context.world;
    const int64_t myID = context.session.accountID;
    Answer::BattleReports answer{success};
    // The loop edits reports as it goes, through OutcomeOf and the seen mark, so nothing in it may
    // add or remove one.
    for (const auto& [id, report] : world.reports.all() | std::views::reverse) {
        if (!Concerns(report, myID))
            continue;
        const bool attacked = report.attacker == myID;
        const RaidOutcome& outcome = OutcomeOf(world, report);
        // Trophies are stored from the attacker's side. An outcome of 20 is listed as 20 for the
        // attacker and as -20 for the defender.
        answer.reports.push_back(
            {.id = id,
             .attacker = report.attacker,
             .defender = report.defender,
             .username = Data::EncodeString(world.accounts[attacked ? report.defender : report.attacker].name),
             .time = report.time,
             .stars = outcome.stars,
             .trophies = attacked ? outcome.trophies : -outcome.trophies,
             .gold = outcome.loot.gold,
             .power = outcome.loot.power,
             .wood = outcome.loot.wood,
             .seen = attacked || report.seenByDefender,
             .hasReply = !report.replay.frames.empty()});
        // Marked only after the entry is built, so the defender gets the report as unseen once and
        // as seen from the next list on.
        if (!answer.reports.back().seen)
            world.reports.Edit(id).seenByDefender = true;
    }
    return answer;
}

Answer::BattleReport BattleReport(Context& context, const Request::BattleReport& request) {
    const Report* report = context.world.reports.Find(request.databaseID);
    if (!report || !Concerns(*report, context.session.accountID))
        return {refused};
    // Called for its effect: it may still have to set the replay's `totalFrames`, which must
    // happen before the replay is copied into the answer.
    OutcomeOf(context.world, *report);
    // The base is shown as it stands now, not as it was at the time of the raid.
    const Account defender = Visit(context.world.accounts[report->defender], context.now);
    return {success, std::make_shared<Data::BattleReport>(report->replay),
            PublicRecord(defender, report->replay.type, context.now)};
}

} // namespace

void AddBattleHandlers(Router& router) {
    router.Add(BattleFind);
    router.Add(TutorialBattleFind);
    router.Add(BattleStart);
    router.Add(BattleFrame);
    router.Add(BattleEnd);
    router.Add(BattleReports);
    router.Add(BattleReport);
}

} // namespace Velmor::Tarrowind::Server
