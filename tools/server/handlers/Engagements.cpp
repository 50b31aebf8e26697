/*
 * Carries a session's one battle from the base that is shown to the result written into the world.
 * OfferEngagement stages the raid in the session, and EndEngagement takes it out, has Fight work
 * out the result and applies that to both accounts, to the war if there is one, and to the
 * reports. AbandonEngagement takes the same way without a last frame. A raid that was staged but
 * never begun ends without effect.
 */
#include "server/handlers/Engagements.h"

#include "data/Rules.h"
#include "server/model/Timers.h"
#include "server/rules/Rulebook.h"
#include "server/world/Raid.h"
#include "server/world/Records.h"
#include "server/world/Wars.h"

namespace Velmor::Tarrowind::Server {
namespace {

constexpr int reportsKept = 20;

/// Takes `loot` from the producers that the battle robbed, as far as they hold it, and the rest from the storages.
void Plunder(Account& defender, const FoughtRaid& fought, Resources loot, DateTime now) {
    Advance(defender, now);
    for (const auto& [id, robbed] : fought.lootByBuilding) {
        Structure* building = FindById(defender.buildings, id);
        if (const Resource product = building ? ProductOf(building->kind) : nullptr) {
            // Taken is the least of the loot still owed, what this building was robbed of and what
            // it holds now. With 100 owed, 80 robbed and 50 held, it gives 50 and leaves 50 for
            // the storages to pay.
            const double taken = std::clamp<double>(std::min(loot.*product, robbed.*product), 0, building->produce);
            building->produce -= taken;
            loot.*product -= static_cast<int>(taken);
        }
    }
    // The inner max keeps negative loot from adding to the stock, and the outer one keeps the
    // stock from falling below zero.
    for (const Resource resource : allResources)
        defender.stock.*resource = std::max(0, defender.stock.*resource - std::max(loot.*resource, 0));
    // A loss without a star gives no shield, and a shield that already lasts longer is not cut
    // short.
    if (fought.outcome.stars > 0)
        defender.shieldEnd =
            std::max(defender.shieldEnd, now + std::chrono::minutes(Data::shieldMinutesAmountToBattleLost));
}

/// A defending hero wanders at random, so that a battle against one takes another course when it is fought again.
bool MetAHero(const Data::BattleReport& raid) {
    return std::ranges::any_of(raid.frames, [](const Data::BattleFrame& frame) { return !frame.opHeroes.empty(); });
}

void RecordWarAttack(Context& context, const Engagement& engagement, const RaidOutcome& outcome) {
    War& war = context.world.wars.Edit(engagement.warID);
    // The side goes by the attacker's present clan. The war may also have ended since the battle
    // was offered, and then the attack is dropped without an error.
    const auto side = SideOf(war, context.me().clanID);
    if (!side || war.over || AttacksMade(war.sides[*side], context.me().id) >= Data::clanWarAttacksPerPlayer)
        return;
    war.sides[*side].war.attacks.push_back({context.world.NewID(), context.now, engagement.raid.attacker,
                                            engagement.raid.defender, outcome.stars, outcome.loot.gold,
                                            outcome.loot.power, outcome.loot.wood, true});
}

void FileReport(Context& context, Data::BattleReport raid, const RaidOutcome& outcome) {
    Collection<Report>& reports = context.world.reports;
    // Kept apart because `raid` is moved into the report below, while the count after it still
    // needs the attacker.
    const int64_t attacker = raid.attacker;
    raid.totalFrames = outcome.frames;
    reports.Add({context.world.NewID(), attacker, raid.defender, context.now, false, outcome, std::move(raid)});

    // With 21 reports by this attacker the surplus is 1, so the first one that RemoveIf meets goes
    // and the others stay. With 20 or fewer it is zero or negative and none goes. Reports by
    // others don't use it up, since the attacker is compared first.
    auto surplus = std::ranges::count(reports.all() | std::views::values, attacker, &Report::attacker) - reportsKept;
    reports.RemoveIf([&](const Report& report) { return report.attacker == attacker && surplus-- > 0; });
}

} // namespace

std::shared_ptr<Data::OpponentData> OfferEngagement(Context& context, const Account& defender, Data::BattleType type) {
    // The earlier battle has to be settled before the defender is copied and the stakes are set,
    // since its result can change the trophies of both.
    AbandonEngagement(context);
    const Account visited = Visit(defender, context.now);
    const auto player = PublicRecord(visited, type, context.now);

    Engagement& engagement = context.session.engagement.emplace(StageRaid(context.me().id, visited, type));
    if (!player->heroes.empty())
        engagement.defendingHero = player->heroes.front();
    // The caller must have made sure that the player's clan is at war, since the result of WarOf
    // is used unchecked. A war battle sets no trophy stakes here.
    if (type == Data::BattleType::war)
        engagement.warID = context.world.WarOf(context.me())->id;
    else
        engagement.stakes = Data::GetBattleTrophies(context.me().trophies, defender.trophies);
    return std::make_shared<Data::OpponentData>(Data::OpponentData{defender.id, player, player->buildings});
}

RaidOutcome EndEngagement(Context& context, std::optional<int> lastFrame) {
    // The session is emptied before anything is applied, so a battle can't be settled twice: a
    // second call finds none and returns zeros.
    std::optional<Engagement> engagement = std::exchange(context.session.engagement, std::nullopt);
    if (!engagement || !engagement->begun)
        return {};
    const FoughtRaid fought = Fight(engagement->raid, lastFrame, engagement->stakes);
    RaidOutcome outcome = fought.outcome;
    // Against a hero, the loot holds that the client counted as it went, and that was credited.
    if (MetAHero(engagement->raid))
        outcome.loot = engagement->reported;

    Account& me = context.me();
    // The defender gets the opposite change further down: 12 trophies won here are 12 lost there,
    // and a negative result raises the defender's. Neither count falls below zero.
    me.trophies = std::max(0, me.trophies + outcome.trophies);
    me.GainXp(outcome.stars);
    if (engagement->warID != 0)
        RecordWarAttack(context, *engagement, outcome);

    // A defender who deleted their account meanwhile leaves nothing to report on.
    if (!context.world.accounts.Find(engagement->raid.defender))
        return outcome;
    Account& defender = context.world.accounts.Edit(engagement->raid.defender);
    defender.trophies = std::max(0, defender.trophies - outcome.trophies);
    // Computer players and war opponents lose no stock, and they get no shield either, since
    // Plunder grants it.
    if (!defender.isComputer() && engagement->warID == 0)
        Plunder(defender, fought, outcome.loot, context.now);
    // This moves the raid away, so whatever reads it has to come before.
    FileReport(context, std::move(engagement->raid), outcome);
    return outcome;
}

void AbandonEngagement(Context& context) {
    if (context.world.accounts.Find(context.session.accountID))
        EndEngagement(context, std::nullopt);
}

} // namespace Velmor::Tarrowind::Server
