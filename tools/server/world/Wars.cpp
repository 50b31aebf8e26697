/*
 * Matches clans for wars, makes the computer players' attacks and pays out the results. MatchWars
 * picks an opponent and has Enlist write a snapshot of both clans into a new war. AdvanceWars then
 * works on that snapshot, adding attacks that have fallen due and settling the war once its time
 * is up. StageOf works the stage out from the start time instead of storing it, so wars move on
 * only as AdvanceWars is called again.
 */
#include "server/world/Wars.h"

#include "data/Rules.h"
#include "server/world/Dice.h"
#include "server/world/Records.h"

namespace Velmor::Tarrowind::Server {
namespace {

constexpr std::chrono::seconds searchTime(10);
constexpr std::chrono::hours preparationTime(Data::clanWarPrepHours);
/// Computer players need none, and the one person in such a war should not wait a day.
constexpr std::chrono::minutes preparationAgainstComputers(3);
constexpr std::chrono::hours battleTime(Data::clanWarBattleHours);
constexpr int starsInABattle = 3;

struct Contender {
    int64_t clanID = 0;
    std::vector<const Account*> roster;
};

Contender ContenderOf(const World& world, const Clan& clan) {
    Contender contender{clan.id};
    for (const int64_t id : clan.search->roster)
        contender.roster.push_back(&world.accounts[id]);
    return contender;
}

int Strength(const Contender& contender) {
    int levels = 0;
    for (const Account* member : contender.roster)
        levels += member->commandCenterLevel();
    return levels;
}

/// For each of the challengers, the clan's computer player who is nearest in level. Too few if it runs out.
Contender Muster(const World& world, const Clan& clan, const Contender& challenger) {
    std::vector<const Account*> reserve = world.MembersOf(clan.id);
    const auto isPersonInCharge = [](const Account* it) {
        return !it->isComputer() && it->clanRank == Data::ClanRank::leader;
    };
    // A clan led by a person is not drafted; it can be matched through a search of its own.
    if (std::ranges::any_of(reserve, isPersonInCharge))
        return {};
    std::erase_if(reserve, [](const Account* it) { return !it->isComputer(); });

    Contender contender{clan.id};
    for (const Account* rival : challenger.roster) {
        const auto gap = [&](const Account* it) { return std::abs(it->computerLevel - rival->commandCenterLevel()); };
        // Greedy, in the order of the challenger's roster: for rivals of level 5 and 3 and a
        // reserve of 3 and 4, the first gets the 4 and the second the 3. Whoever is picked leaves
        // the reserve, so nobody is picked twice.
        const auto nearest = std::ranges::min_element(reserve, {}, gap);
        if (nearest == reserve.end())
            break;
        contender.roster.push_back(*nearest);
        reserve.erase(nearest);
    }
    return contender;
}

/// Another clan that is searching, or else the computer clan that is the fairest match.
std::optional<Contender> FindOpponent(const World& world, const Contender& challenger) {
    std::vector<Contender> candidates;
    for (const auto& [id, clan] : world.clans.all()) {
        if (id == challenger.clanID || clan.warID != 0)
            continue;
        Contender candidate = clan.search ? ContenderOf(world, clan) : Muster(world, clan, challenger);
        // Both sides must be equally large: MakeComputerAttacks uses positions of one side as
        // indices into the other, and MaxStars counts one side for both.
        if (candidate.roster.size() != challenger.roster.size())
            continue;
        // A searching clan is taken at once, ahead of the computer clans, and need not have
        // finished its own search time.
        if (clan.search)
            return candidate;
        candidates.push_back(std::move(candidate));
    }
    if (candidates.empty())
        return std::nullopt;
    return std::ranges::min(candidates, {},
                            [&](const Contender& it) { return std::abs(Strength(it) - Strength(challenger)); });
}

Data::Clan Enlist(World& world, Contender contender, int64_t warID) {
    Clan& clan = world.clans.Edit(contender.clanID);
    clan.search.reset();
    clan.warID = warID;

    Data::Clan side = clan.profile;
    side.id = clan.id;
    // Strongest first, by command center level and then by trophies. Members at the same place on
    // both sides become opposite numbers in the first round of computer attacks.
    std::ranges::stable_sort(contender.roster, std::greater(),
                             [](const Account* it) { return std::pair(it->commandCenterLevel(), it->trophies); });
    for (const Account* account : contender.roster) {
        Data::ClanMember member = MemberRecord(*account);
        member.warID = warID;
        member.warPos = static_cast<int32_t>(side.members.size());
        side.members.push_back(member);
    }
    return side;
}

/// Computer players take turns over the battle day: first against their opposite number, then against anyone. These
/// attacks have no replay, so dice decide them.
void MakeComputerAttacks(World& world, const War& war, size_t sideIndex, DateTime now) {
    const Data::Clan& side = war.sides[sideIndex];
    const auto& enemies = war.sides[1 - sideIndex].members;
    const int size = static_cast<int>(side.members.size());
    const int turns = size * Data::clanWarAttacksPerPlayer;
    for (int turn = 0; turn < turns; ++turn) {
        // The turns are spread evenly with a gap at either end: of 10 turns, the first falls at
        // 1/11 of the battle time and the last at 10/11. The times rise with the turn, so the
        // first one in the future ends the loop.
        const DateTime time = war.start + preparationTime + DateTime::Duration(battleTime) * (turn + 1) / (turns + 1);
        if (time > now)
            return;
        const Data::ClanMember& attacker = side.members[turn % size];
        const Account* account = world.accounts.Find(attacker.id);
        // The loop starts again from turn 0 on each call, and this count skips what has been done.
        // With a side of 5, turn 7 is member 2 in round 1, who sits out if two attacks are already
        // recorded.
        if (!account || !account->isComputer() || AttacksMade(side, attacker.id) > turn / size)
            continue;

        const int64_t id = world.NewID();
        Dice dice(id);
        const Data::ClanMember& defender = turn < size ? enemies[turn] : dice.Pick(enemies);
        const int luck = dice.Between(0, starsInABattle);
        // Luck of 2 at level 4 against level 5 gives 1 star; with an advantage of two levels the
        // same luck makes 4, cut to 3.
        const int stars = std::clamp(luck + attacker.townHallLevel - defender.townHallLevel, 0, starsInABattle);
        world.wars.Edit(war.id).sides[sideIndex].war.attacks.push_back(
            {id, time, attacker.id, defender.id, stars, 0, 0, 0, true});
    }
}

void Reward(Clan& clan, int trophies, int xp) {
    Data::Clan& profile = clan.profile;
    profile.trophies = std::max(0, profile.trophies + trophies);
    // Left-over experience carries on and may raise several levels. If a level needs 100, then 90
    // plus 30 leaves 20 at the next. The subtraction has to come before the level rises, as the
    // requirement depends on the level.
    for (profile.xp += xp; profile.xp >= Data::GetClanNexLevelRequiredXp(profile.level); ++profile.level)
        profile.xp -= Data::GetClanNexLevelRequiredXp(profile.level);
}

void Settle(World& world, War& war) {
    // Makes AdvanceWars pass over this war from now on, so that it pays out once.
    war.over = true;
    const std::array stars{StarsOf(war.sides[0]), StarsOf(war.sides[1])};
    const auto [first, second] =
        Data::GetWarTrophies(war.sides[0].trophies, war.sides[1].trophies, stars[0], stars[1], MaxStars(war));
    for (const size_t index : {0, 1}) {
        const Data::Clan& side = war.sides[index];
        // A clan that no longer exists gets nothing, but the other side is still rewarded.
        if (!world.clans.Find(side.id))
            continue;
        const bool wonFirstAttack = !side.war.attacks.empty() && side.war.attacks.front().stars > 0;
        Clan& clan = world.clans.Edit(side.id);
        clan.warID = 0;
        Reward(clan, index == 0 ? first : second,
               Data::GetClanWarGainedXP(stars[index], stars[1 - index], MaxStars(war), wonFirstAttack));
    }
}

} // namespace

WarStage StageOf(const War& war, DateTime now) {
    if (war.over || now >= war.start + preparationTime + battleTime)
        return WarStage::ended;
    // The client asks for the battle stage the moment its own clock, which runs a little fast, gets there.
    constexpr std::chrono::seconds grace(1);
    // The grace brings the battle forward but does not extend its end.
    return now + grace >= war.start + preparationTime ? WarStage::battle : WarStage::preparation;
}

std::optional<size_t> SideOf(const War& war, int64_t clanID) {
    const Data::Clan* side = FindById(war.sides, clanID);
    return side ? std::optional<size_t>(side - war.sides.data()) : std::nullopt;
}

int AttacksMade(const Data::Clan& side, int64_t attacker) {
    return static_cast<int>(std::ranges::count(side.war.attacks, attacker, &Data::ClanWarAttack::attacker));
}

int StarsOf(const Data::Clan& side) {
    std::map<int64_t, int> best;
    int stars = 0;
    for (const Data::ClanWarAttack& attack : side.war.attacks) {
        // Adds just the improvement: 1, 3 and 2 stars against one defender add 1, 2 and 0, so 3 in
        // total.
        const int gain = std::max(0, attack.stars - best[attack.defender]);
        best[attack.defender] += gain;
        stars += gain;
    }
    return stars;
}

int MaxStars(const War& war) {
    return starsInABattle * static_cast<int>(war.sides[0].members.size());
}

Data::ClanWar WarRecord(const War& war, size_t side, DateTime now) {
    return {.id = war.id,
            .clan1 = war.sides[side].id,
            .clan2 = war.sides[1 - side].id,
            .stage = static_cast<int32_t>(StageOf(war, now)),
            .start = war.start,
            .attacks = war.sides[side].war.attacks};
}

std::vector<int64_t> MatchWars(World& world, DateTime now) {
    std::vector<int64_t> begun;
    for (const auto& [id, clan] : world.clans.all()) {
        if (!clan.search || now < clan.search->since + searchTime)
            continue;
        const Contender challenger = ContenderOf(world, clan);
        if (const auto opponent = FindOpponent(world, challenger)) {
            // Read here because Enlist clears the search, which is also why the opponent's search
            // is looked at before enlisting. If preparation takes 24 hours, a war against a
            // computer clan starts 23 hours and 57 minutes before this moment.
            DateTime start = clan.search->since + searchTime;
            // The client counts a whole day of preparation from the start, so a shorter one has to begin in the past.
            if (!world.clans[opponent->clanID].search)
                start = start + preparationAgainstComputers - preparationTime;
            const int64_t warID = begun.emplace_back(world.NewID());
            world.wars.Add({warID, start, {Enlist(world, challenger, warID), Enlist(world, *opponent, warID)}});
        }
    }
    return begun;
}

void AdvanceWars(World& world, DateTime now) {
    for (const auto& [id, war] : world.wars.all()) {
        if (war.over)
            continue;
        // Attacks come before settling, so those that fell due since the last call still count
        // towards the result.
        MakeComputerAttacks(world, war, 0, now);
        MakeComputerAttacks(world, war, 1, now);
        if (StageOf(war, now) == WarStage::ended)
            Settle(world, world.wars.Edit(id));
    }
}

} // namespace Velmor::Tarrowind::Server
