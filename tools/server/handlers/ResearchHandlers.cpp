/*
 * Handles the research of units, spells and heroes, and the summoning and recovery of the
 * account's single hero. Research finds an offer, takes its price and sets an end time on a study,
 * which InstantResearch can pay to finish at once. HeroRegen and InstantRegen do much the same
 * with the hero's recovery time. Conditions are checked before Pay, so a refused request costs
 * nothing.
 */
#include "data/Rules.h"
#include "protocol/ArmyMessages.h"
#include "server/handlers/Router.h"
#include "server/model/Timers.h"
#include "server/rules/Rulebook.h"
#include "server/world/Records.h"

namespace Velmor::Tarrowind::Server {
namespace {

using Answer::success;
using Data::BuildingID;
using Data::ResearchType;

constexpr int32_t noResources = 2;

struct Offer {
    Resources price;
    int seconds = 0;
    int xp = 0;
};

/// The research of a kind's next level; none at its highest.
template <class Kind, class LevelRule>
std::optional<Offer> NextLevel(const Account& account, const Ladders<Kind, LevelRule>& ladders, Kind kind) {
    // A subject that was never studied counts as level 1, so its first offer is read from the row
    // of level 2.
    const int level = account.LevelOf(kind);
    if (level >= ladders.HighestLevel(kind))
        return std::nullopt;
    const auto& row = ladders(kind, level + 1).row;
    return Offer{
        {row.researchGold, row.researchPower, row.researchWood, row.researchGems}, row.researchTime, row.researchXp};
}

/// Research goes by the command center's level where training and brewing go by the factory's and the gloom lab's.
std::optional<Offer> OfferFor(const Account& account, ResearchType type, std::string_view subject) {
    // The subject's name has to belong to the kind that `type` says. The name of a unit sent as a
    // spell matches no branch and gets no offer, the same as a subject that is still locked.
    const int center = account.commandCenterLevel();
    const bool hasForge = account.LevelOf(BuildingID::warforge) > 0;
    if (const auto unit = Data::FromName<Data::UnitID>(subject); unit && type == ResearchType::unit) {
        if (hasForge && Data::IsUnitUnlocked(*unit, account.LevelOf(BuildingID::barracks), center))
            return NextLevel(account, Rules().units, *unit);
    } else if (const auto spell = Data::FromName<Data::SpellID>(subject); spell && type == ResearchType::spell) {
        if (hasForge && Data::IsSpellUnlocked(*spell, account.LevelOf(BuildingID::spelllab), center))
            return NextLevel(account, Rules().spells, *spell);
    } else if (const auto hero = Data::FromName<Data::HeroID>(subject); hero && type == ResearchType::hero) {
        // Hero research needs no war forge, but a hero must have been summoned.
        if (account.hero && center >= Rules().heroes(*hero, account.LevelOf(*hero)).row.center_level_req)
            return NextLevel(account, Rules().heroes, *hero);
    }
    return std::nullopt;
}

// The pointer leads into the account's own list of studies, so it should not be kept across a
// change to that list.
Study* FindStudy(Account& account, ResearchType type, std::string_view subject) {
    const auto found = std::ranges::find_if(account.studies,
                                            [&](const Study& it) { return it.type == type && it.subject == subject; });
    return found == account.studies.end() ? nullptr : &*found;
}

Answer::Research Research(Context& context, const Request::Research& request) {
    Account& me = context.me();
    // The war forge and the portal each work on one thing at a time.
    const bool isBusy = std::ranges::any_of(me.studies, [&](const Study& it) {
        // Only studies with an end time are running. A unit and a spell block each other, since
        // neither is a hero, while a hero's study can run beside either.
        return it.doneAt && (it.type == ResearchType::hero) == (request.type == ResearchType::hero);
    });
    const auto offer = OfferFor(me, request.type, request.globalID);
    if (isBusy || !offer)
        return {refused};
    // Pay takes the whole price or nothing, so a player who can't afford it is left with no study
    // and an untouched stock.
    if (!me.Pay(offer->price))
        return {noResources};

    // A subject keeps one study through all its levels. A new entry is made only the first time,
    // and later research sets a new end time on the old one.
    Study* study = FindStudy(me, request.type, request.globalID);
    if (!study)
        study = &me.studies.emplace_back(Study{context.world.NewID(), request.type, request.globalID});
    // The level is not raised here. The end time marks the study as running, which is what the
    // busy check above looks for.
    study->doneAt = context.now.AddSeconds(offer->seconds);
    study->xp = offer->xp;
    return {success, ResearchRecord(*study)};
}

Answer::InstantResearch InstantResearch(Context& context, const Request::InstantResearch& request) {
    Study* study = FindStudy(context.me(), request.type, request.globalID);
    // A study without an end time is not running, so there is nothing to hurry.
    if (!study || !study->doneAt)
        return {refused};
    if (!context.me().Pay(PriceOfHaste(context.now, *study->doneAt)))
        return {noResources};
    // Comes after the payment, so that a player short of gems doesn't get the level.
    FinishStudy(context.me(), *study);
    return {success};
}

/// The client counts the hero as summoned whatever the answer, so this is never refused.
Answer::SummonHero SummonHero(Context& context, const Request::SummonHero& request) {
    // A hero that is already there stays, even when the request names another kind, so a repeated
    // request does not replace it or its id.
    if (!context.me().hero)
        context.me().hero = Champion{context.world.NewID(), request.hero};
    return {success};
}

Champion* FindHero(Account& account, int64_t id) {
    // Null both without a hero and for an id that isn't the hero's; the callers turn either into a
    // refusal.
    return account.hero && account.hero->id == id ? &*account.hero : nullptr;
}

/// The level rises by itself when the research ends; the answer only makes the client look.
Answer::HeroUpgrade HeroUpgrade(Context& context, const Request::HeroUpgrade& request) {
    return {FindHero(context.me(), request.databaseID) ? success : refused};
}

Answer::HeroRegen HeroRegen(Context& context, const Request::HeroRegen& request) {
    Champion* hero = FindHero(context.me(), request.databaseID);
    if (!hero)
        return {refused};
    const Data::ServerHero& row = Rules().heroes(hero->kind, context.me().LevelOf(hero->kind)).row;
    // A recovery that is already running keeps its end time, so asking again doesn't start the
    // wait over.
    hero->recoveredAt = hero->recoveredAt.value_or(context.now.AddSeconds(row.regenerationTime));
    return {success};
}

Answer::InstantRegen InstantRegen(Context& context, const Request::InstantRegen& request) {
    Champion* hero = FindHero(context.me(), request.databaseID);
    if (!hero)
        return {refused};
    // Without a recovery under way, the price is worked out for a wait that ends now.
    if (!context.me().Pay(PriceOfHaste(context.now, hero->recoveredAt.value_or(context.now))))
        return {noResources};
    hero->recoveredAt.reset();
    return {success};
}

} // namespace

void AddResearchHandlers(Router& router) {
    router.Add(Research);
    router.Add(InstantResearch);
    router.Add(SummonHero);
    router.Add(HeroUpgrade);
    router.Add(HeroRegen);
    router.Add(InstantRegen);
}

} // namespace Velmor::Tarrowind::Server
