/*
 * Books what the client reports of its fights with gloomfiends. Starting an attack or a defence
 * puts an empty skirmish in the session, frames and kills add to it, and the end takes it out and
 * answers with its totals. What the player deploys in an attack is spent from the account frame by
 * frame. Loot from kills is paid as it is reported, and is also tallied in the engagement while a
 * raid is under way.
 */
#include "protocol/BattleMessages.h"
#include "server/handlers/Router.h"
#include "server/rules/Rulebook.h"

namespace Velmor::Tarrowind::Server {
namespace {

constexpr int xpForEachArea = 10;

/// The loot of raids arrives this way too.
void PVEEnemyKilled(Context& context, const Request::PVEEnemyKilled& request) {
    // Negative amounts become 0, so a report cannot take resources away: -50 gold and 30 power
    // count as 0 and 30.
    const Resources loot{std::max(request.gold, 0), std::max(request.power, 0), std::max(request.wood, 0)};
    context.me().Receive(loot);
    if (context.session.skirmish)
        context.session.skirmish->reportedGold += loot.gold;
    // The sum is made in 64 bits and then capped. 2000000000 and 500000000 give 2147483647 instead
    // of overflowing.
    if (std::optional<Engagement>& raid = context.session.engagement; raid && raid->begun)
        for (const Resource resource : allResources)
            raid->reported.*resource =
                static_cast<int>(std::min<int64_t>(int64_t{raid->reported.*resource} + loot.*resource, INT32_MAX));
}

/// The start record is only read to see that it is sound, here and in a defence.
Answer::PVEAttackStart PVEAttackStart(Context& context, const Request::PVEAttackStart& request) {
    std::ignore = request.opponent.Decode();
    // Campaign numbers start at 0 and areas at 1, so number 0 asks for area 1. Widening before the
    // addition keeps the largest number from overflowing.
    if (!IsOpenTo(context.me(), int64_t{request.campaignNumber} + 1))
        return {};
    // Replaces a skirmish that was never ended, so its counts do not carry over.
    context.session.skirmish.emplace();
    return {true, true};
}

void PVEAttackFrame(Context& context, const Request::PVEAttackFrame& request) {
    if (!context.session.skirmish)
        return;
    // Counts housing space, not heads: three units that take 5 each add 15. A unit that Spend does
    // not find adds nothing.
    for (const Data::BattleFrameUnit& entry : request.frame.units)
        if (const auto unit = Spend(context.me().units, entry.id))
            context.session.skirmish->deployed += Rules().units(unit->kind, 1).row.housing;
    for (const Data::BattleFrameSpell& entry : request.frame.spells)
        Spend(context.me().spells, entry.id);
}

/// The house is the one that the gloomfiend is known to live in, whichever the client names.
void PVEGloomfiendKilled(Context& context, const Request::PVEGloomfiendKilled& request) {
    Account& me = context.me();
    const Fiend* fiend = FindById(me.fiends, request.gloomfiendID);
    // The fiend must live in the area that the player is contesting now, and a skirmish must be
    // open.
    if (!fiend || !context.session.skirmish || fiend->area != me.contestedArea() || !IsOpenTo(me, fiend->area))
        return;
    for (const auto& row : Rules().published.serverGloomFiends)
        if (row->global_id == fiend->kind && row->level == fiend->area)
            me.Receive({row->lootGold, row->lootEnergy, row->lootWood});
    // A fiend of area 3 gives 30 XP.
    me.GainXp(xpForEachArea * fiend->area);
    // `fiend` points into `me.fiends`, so everything that reads it has to come before the fiend
    // itself is erased.
    EraseById(me.campaignBuildings, fiend->house);
    EraseById(me.fiends, request.gloomfiendID);
}

// Empties the session's slot. An end without a start yields zero counts, and so does a second end.
Skirmish EndSkirmish(Session& session) {
    return std::exchange(session.skirmish, std::nullopt).value_or(Skirmish());
}

Answer::PVEAttackEnd PVEAttackEnd(Context& context, const Request::PVEAttackEnd& request) {
    return {EndSkirmish(context.session).deployed, request.frame};
}

Answer::PVEDefenseBattleStart PVEDefenseBattleStart(Context& context, const Request::PVEDefenseBattleStart& request) {
    std::ignore = request.opponent.Decode();
    context.session.skirmish.emplace();
    return {true};
}

void PVEDefenseBattleFrame(Context& context, const Request::PVEDefenseBattleFrame& request) {
    if (context.session.skirmish)
        context.session.skirmish->deployed += static_cast<int>(request.frame.enemyUnits.size());
}

/// The client reports only the gold of its kills. Power and wood are paid here, in proportion to it.
Answer::PVEDefenseBattleEnd PVEDefenseBattleEnd(Context& context, const Request::PVEDefenseBattleEnd& request) {
    const Skirmish skirmish = EndSkirmish(context.session);
    const Resources all = Rules().WaveLoot(context.me().commandCenterLevel());
    const int64_t gold = std::min<int64_t>(skirmish.reportedGold, all.gold);
    // With wave loot of 1000 gold, 500 power and 200 wood, 400 reported gold brings 200 power and
    // 80 wood. Fractions are dropped. The test for 0 also prevents a division by zero, because
    // `gold` is 0 whenever `all.gold` is.
    const auto shareOf = [&](int amount) { return gold == 0 ? 0 : static_cast<int>(amount * gold / all.gold); };
    const Resources reward{.power = shareOf(all.power), .wood = shareOf(all.wood)};
    // The reward holds no gold, since PVEEnemyKilled has already paid that kill by kill.
    context.me().Receive(reward);
    return {skirmish.deployed, static_cast<int32_t>(gold), reward.power, reward.wood, request.frame};
}

} // namespace

void AddCampaignHandlers(Router& router) {
    router.Add(PVEEnemyKilled);
    router.Add(PVEAttackStart);
    router.Add(PVEAttackFrame);
    router.Add(PVEGloomfiendKilled);
    router.Add(PVEAttackEnd);
    router.Add(PVEDefenseBattleStart);
    router.Add(PVEDefenseBattleFrame);
    router.Add(PVEDefenseBattleEnd);
}

} // namespace Velmor::Tarrowind::Server
