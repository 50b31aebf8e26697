/*
 * Fills the world in three steps, from the word lists of the names table and one sequence of dice.
 * `AddPlayers` gives out ids from 1 without a gap, `AddClans` seats those players in order of id,
 * and `AddChatter` picks authors among them. The steps share the dice, so one throw more or less
 * changes what is drawn after it, in later steps too.
 */
#include "server/world/Population.h"

#include "data/Rules.h"
#include "data/Text.h"
#include "server/model/World.h"
#include "server/rules/Rulebook.h"
#include "server/rules/TableText.h"
#include "server/world/Bases.h"
#include "server/world/Dice.h"

namespace Velmor::Tarrowind::Server {
namespace {

using Data::ClanRank;

constexpr int64_t worldSeed = 5501;
constexpr int trophiesForEachLevel = 300;
constexpr std::array paleColors{"EEDEBA", "FFFFFF", "FFD75E", "BFF0F5"};
constexpr std::array deepColors{"2896A0", "E26E3A", "4E8A3A", "784E30", "7A4FB0", "B83A4B", "35589E"};
/// The first clans: a full one, and enough for the largest wars. The rest are small.
constexpr std::array largeClanSizes{Data::clanMaxMembers, 22, 20};

class Populator {
public:
    Populator(World& world, DateTime now) : _world(world), _now(now) {
        std::string heading;
        for (Words& line : SplitLines(TableText("names"))) {
            if (IsHeading(line))
                heading = HeadingOf(line);
            else
                _lines[heading].push_back(std::move(line));
        }
    }

    /// One for each pair of an opening and an ending, in an order that hides the pattern.
    void AddPlayers() {
        Words names = Combinations("openings", "", "endings");
        const int highestLevel = Rules().buildings.HighestLevel(Data::BuildingID::commandcenter);
        for (std::string& name : names) {
            // The counter is read before it goes up, so player 1 has level 1. With 8 levels,
            // player 8 has level 8 and player 9 starts again at 1.
            const int level = 1 + static_cast<int>(_lastPlayerID++ % highestLevel);
            // A command center of level 3 comes with 600 to 900 trophies and a player level of 10
            // to 15. At level 4 the player levels start at 17, so the two ranges do not overlap.
            _world.accounts.Add(
                {.id = _lastPlayerID,
                 .name = std::move(name),
                 .computerLevel = level,
                 .trophies = (level - 1) * trophiesForEachLevel + _dice.Between(0, trophiesForEachLevel),
                 .level = level * level + _dice.Between(1, 2 * level)});
        }
        _world.accounts.Add({.id = tutorialOpponentID, .name = "Gloomified Base", .computerLevel = 1});
    }

    /// The players who are left over have no clan, and apply to those that people found.
    void AddClans() {
        int64_t nextMember = 1;
        size_t number = 0;
        for (const std::string& name : Combinations("epithets", " ", "bands")) {
            const int size = number < largeClanSizes.size() ? largeClanSizes[number] : _dice.Between(5, 7);
            const Clan& clan = _world.clans.Add({.id = _world.NewID(), .profile = Profile(name, number++, size)});
            for (int seat = 0; seat < size; ++seat) {
                // Members are taken in runs of consecutive ids, so nobody sits in two clans. The
                // sizes together must not exceed the number of players.
                Account& member = _world.accounts.Edit(nextMember++);
                member.clanID = clan.id;
                member.clanRank = seat < std::ssize(officers) ? officers[seat] : ClanRank::member;
                if (member.clanRank == ClanRank::leader)
                    _world.Say(member, clan.id, fmt::format("Welcome to the {}!", name), _now - std::chrono::hours(5));
            }
        }
    }

    void AddChatter() {
        constexpr std::chrono::minutes pause(3);
        const std::vector<Words>& lines = _lines.at("chatter");
        // Starts one pause early, because `time += pause` moves on before each line is said. Ten
        // lines run from 30 minutes ago to 3 minutes ago.
        DateTime time = _now - pause * (lines.size() + 1);
        for (const Words& line : lines) {
            const Account& author = _world.accounts[_dice.Between(1, static_cast<int>(_lastPlayerID))];
            _world.Say(author, 0, fmt::to_string(fmt::join(line, " ")), time += pause);
        }
    }

private:
    static constexpr std::array officers{ClanRank::leader, ClanRank::coleader, ClanRank::elder};

    Words Combinations(const std::string& firsts, std::string_view joint, const std::string& lasts) {
        Words names;
        // The words of a section must stand on its first line, the only one read here.
        for (const std::string& first : _lines.at(firsts).front()) {
            for (const std::string& last : _lines.at(lasts).front()) {
                names.push_back(fmt::format("{}{}{}", first, joint, last));
                // Shuffles while it builds: each new name changes places with a random earlier one
                // or stays, so 2 firsts and 3 lasts give 6 names in mixed order.
                std::swap(names.back(), names[_dice.Between(0, static_cast<int>(names.size()) - 1)]);
            }
        }
        return names;
    }

    Data::Clan Profile(const std::string& name, size_t number, int size) {
        using enum Data::ClanJoinType;
        constexpr std::array joinTypes{AnyoneCanJoin, AnyoneCanJoin, TakingJoinRequests, AnyoneCanJoin,
                                       NotAcceptingNewMembers};
        // Counted from 0, these are clans 6, 13, 20 and so on.
        const bool isChoosy = number % 7 == 6;
        // Every full ten members add a level: a clan of 22 gets 4 to 6, one of 5 to 7 members gets
        // 2 to 4.
        const int level = _dice.Between(2, 4) + size / 10;
        return {.name = Data::EncodeString(name),
                .joinType = joinTypes[number % joinTypes.size()],
                .level = level,
                .xp = _dice.Between(0, Data::GetClanNexLevelRequiredXp(level) - 1),
                .trophies = 20 * size + _dice.Between(0, 200),
                .minTrophies = isChoosy ? 1500 : 0,
                .minTownhallLevel = isChoosy ? 4 : 1,
                .pattern = static_cast<int>(number % emblemPatterns),
                .patternColor = _dice.Pick(paleColors),
                .backgroundColor = _dice.Pick(deepColors)};
    }

    World& _world;
    DateTime _now;
    Dice _dice{worldSeed};
    std::map<std::string, std::vector<Words>> _lines;
    int64_t _lastPlayerID = 0;
};

} // namespace

void Populate(World& world, DateTime now) {
    Populator populator(world, now);
    populator.AddPlayers();
    populator.AddClans();
    populator.AddChatter();
}

} // namespace Velmor::Tarrowind::Server
