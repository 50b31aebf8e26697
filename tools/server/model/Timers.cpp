/*
 * Moves an account's timers from `advancedTo` to a given moment. Advance treats each group in
 * turn, and production, training and brewing measure their work from `advancedTo`, which is
 * therefore moved only at the end. Queues count down seconds of work, whereas buildings, studies,
 * obstacles and the hero hold an end time that is compared with the clock.
 */
#include "server/model/Timers.h"

#include "data/Rules.h"
#include "server/rules/Rulebook.h"

namespace Velmor::Tarrowind::Server {
namespace {

using Data::BuildingID;

/// The client's clock runs a little fast, and it expects a timer that it saw end to have ended here too.
constexpr double graceSeconds = 0.5;
constexpr double productionBoost = 2;
constexpr double trainingBoost = 4;

bool IsDue(const std::optional<DateTime>& end, DateTime now) {
    return end && now.SecondsUntil(*end) <= graceSeconds;
}

/// The seconds of work done between two moments, those before `boostEnd` counting `boost` times.
double WorkBetween(DateTime from, DateTime to, DateTime boostEnd, double boost) {
    if (to <= from)
        return 0;
    // A boost that ended before `from` adds nothing, and one that outlasts `to` counts up to `to`.
    // With a boost of 4 for the first 40 of 100 seconds the result is 100 + 3 * 40 = 220.
    return from.SecondsUntil(to) + (boost - 1) * from.SecondsUntil(std::clamp(boostEnd, from, to));
}

void AdvanceBuilding(Account& account, Structure& building, DateTime now) {
    DateTime workingSince = account.advancedTo;
    if (IsDue(building.doneAt, now)) {
        // A building finished during the step produces only from its end on: one done 60 seconds
        // into a step of 100 gets 40. The end is read here because FinishConstruction clears it.
        workingSince = std::max(workingSince, *building.doneAt);
        FinishConstruction(account, building);
    }
    const Resource product = ProductOf(building.kind);
    if (!product || building.doneAt)
        return;
    const BuildingRule& rule = building.rule();
    const double minutes = WorkBetween(workingSince, now, building.boostEnd, productionBoost) / 60;
    building.produce = std::min<double>(building.produce + minutes * rule.production, rule.capacity().*product);
}

template <class Kind>
void AdvanceQueue(std::vector<Order<Kind>>& queue, double work) {
    // The orders use up one stretch of work in turn. With 15 seconds of it, orders of 10 and 20
    // are left with 0 and 15; finished ones take none.
    for (Order<Kind>& order : queue) {
        const double spent = std::min(work, order.secondsLeft);
        work -= spent;
        order.secondsLeft -= spent;
        if (order.secondsLeft > graceSeconds)
            return;
        order.secondsLeft = 0;
    }
}

int HousingOf(const Recruit& unit) {
    return Rules().units(unit.kind, 1).row.housing;
}

void AdvanceTraining(Account& account, DateTime now) {
    const DateTime boostEnd =
        account.Count(BuildingID::barracks) ? account.First(BuildingID::barracks).boostEnd : DateTime();
    AdvanceQueue(account.units, WorkBetween(account.advancedTo, now, boostEnd, trainingBoost));

    int room = account.Housing(BuildingID::camp);
    for (const Recruit& unit : account.units)
        room -= unit.ready ? HousingOf(unit) : 0;
    // A finished unit that does not fit waits without blocking smaller ones behind it: with room
    // for 3, a unit of 5 stays out and one of 2 goes in.
    for (Recruit& unit : account.units) {
        if (!unit.ready && unit.secondsLeft == 0 && HousingOf(unit) <= room) {
            unit.ready = true;
            room -= HousingOf(unit);
        }
    }
}

void AdvanceBrewing(Account& account, DateTime now) {
    AdvanceQueue(account.spells, account.advancedTo.SecondsUntil(now));
    for (Potion& spell : account.spells)
        spell.ready = spell.secondsLeft == 0;
}

void ClearObstacles(Account& account, DateTime now) {
    for (const Structure& obstacle : account.campaignBuildings)
        if (IsDue(obstacle.doneAt, now))
            account.GainXp(obstacle.rule().row.gainedXp);
    std::erase_if(account.campaignBuildings, [&](const Structure& obstacle) { return IsDue(obstacle.doneAt, now); });
}

} // namespace

void Advance(Account& account, DateTime now) {
    // A restart without an earlier clock offset turns the clock back; the timers then go on from there.
    account.advancedTo = std::min(account.advancedTo, now);

    // Buildings come first, so that a camp finished in this step already has room for the units
    // trained in it.
    for (Structure& building : account.buildings)
        AdvanceBuilding(account, building, now);
    AdvanceTraining(account, now);
    AdvanceBrewing(account, now);
    ClearObstacles(account, now);
    for (Study& study : account.studies)
        if (IsDue(study.doneAt, now))
            FinishStudy(account, study);
    if (account.hero && IsDue(account.hero->recoveredAt, now))
        account.hero->recoveredAt.reset();
    account.advancedTo = now;
}

void FinishConstruction(Account& account, Structure& building) {
    building.doneAt.reset();
    // Raised before the rule is read, so the experience is that of the level just reached.
    ++building.level;
    account.GainXp(building.rule().row.gainedXp);
}

void FinishStudy(Account& account, Study& study) {
    study.doneAt.reset();
    ++study.level;
    account.GainXp(study.xp);
}

int OrderedHousing(const Account& account) {
    int housing = 0;
    for (const Recruit& unit : account.units)
        housing += HousingOf(unit);
    return housing;
}

Resources PriceOfHaste(DateTime now, DateTime end) {
    // The cast drops fractions of a second: 59.9 seconds are priced as 59.
    return {.gems = Data::GetInstantBuildRequiredGems(static_cast<int>(now.SecondsUntil(end)))};
}

} // namespace Velmor::Tarrowind::Server
