#pragma once

#include "data/DateTime.h"
#include "server/model/Resources.h"
#include "server/rules/Maps.h"

#include <algorithm>
#include <map>
#include <span>

namespace Velmor::Tarrowind::Server {

using Data::DateTime;

struct BuildingRule;

/// A building at home or on a campaign area.
struct Structure {
    int64_t id = 0;
    Data::BuildingID kind{};
    int level = 0; ///< 0 until it is first finished.
    Cell cell;
    Cell warCell;
    int area = 0;                   ///< The id of its campaign area; 0 at home.
    double produce = 0;             ///< What a producer holds.
    std::optional<DateTime> doneAt; ///< The end of the work on it: building, upgrading or clearing.
    DateTime boostEnd;

    /// The rule of its level, or of the first while it is being built.
    const BuildingRule& rule() const;
};

/// A unit or a spell, from the moment it is ordered until it is used.
template <class Kind>
struct Order {
    int64_t id = 0;
    Kind kind{};
    double secondsLeft = 0;
    bool ready = false; ///< Finished, and housed.
};

using Recruit = Order<Data::UnitID>;
using Potion = Order<Data::SpellID>;

struct Champion {
    int64_t id = 0;
    Data::HeroID kind{};
    std::optional<DateTime> recoveredAt; ///< Set while the hero regenerates.
};

/// The research of one kind of unit, spell or hero.
struct Study {
    int64_t id = 0;
    Data::ResearchType type{};
    std::string subject;
    int level = 1;                  ///< The level reached.
    std::optional<DateTime> doneAt; ///< When the next one is.
    int xp = 0;                     ///< What the next one earns.
};

/// A gloomfiend that lives on a campaign area.
struct Fiend {
    int64_t id = 0;
    Data::GloomFiendID kind{};
    int area = 0;
    int64_t house = 0;
};

/// A code that was mailed and may be typed in.
struct MailedCode {
    std::string email;
    std::string hash;
    DateTime expiry;
    int triesLeft = 0;
};

struct Account {
    int64_t id = 0;
    std::string name; ///< Plain UTF-8.
    /// The command center level of a computer player, whose base is made when it is needed; 0 for a person.
    int computerLevel = 0;

    std::map<std::string, std::string> passwordHashes; ///< By device.
    std::string email;
    std::optional<MailedCode> emailCode;
    std::optional<MailedCode> recoveryCode;
    bool banned = false;
    bool muted = false;
    std::vector<DateTime> chatReports;

    Resources stock;
    int trophies = 0;
    int level = 1;
    int xp = 0;
    DateTime shieldEnd;
    std::array<DateTime, 3> shieldCooldowns;

    int64_t clanID = 0;
    Data::ClanRank clanRank = Data::ClanRank::member;
    DateTime mayJoinAt;

    DateTime advancedTo; ///< How far the timers have run.
    std::vector<Structure> buildings;
    std::vector<Recruit> units;
    std::vector<Potion> spells;
    std::optional<Champion> hero;
    std::vector<Study> studies;
    std::vector<Structure> campaignBuildings;
    std::vector<Fiend> fiends;

    bool isComputer() const { return computerLevel > 0; }
    int commandCenterLevel() const;
    /// Whether the account is in a clan, with one of those ranks.
    bool May(std::span<const Data::ClanRank> ranks) const;

    /// Whether a building of that kind stands at home at exactly that level.
    bool Has(Data::BuildingID kind, int atLevel) const;
    int Count(Data::BuildingID kind) const;
    /// The highest level of that kind at home; 0 without one.
    int LevelOf(Data::BuildingID kind) const;
    /// Throws without one.
    Structure& First(Data::BuildingID kind);
    /// Camp or spell lab room, summed over the finished buildings of that kind.
    int Housing(Data::BuildingID kind) const;
    bool HasFreeBuilder() const;

    int ResearchLevel(Data::ResearchType type, std::string_view subject) const;
    int LevelOf(Data::UnitID kind) const;
    int LevelOf(Data::SpellID kind) const;
    int LevelOf(Data::HeroID kind) const;

    /// The first campaign area that still has gloomfiends; 0 when all are free.
    int contestedArea() const { return fiends.empty() ? 0 : fiends.front().area; }

    Resources Capacity() const;
    /// False, and nothing is taken, when anything is short.
    [[nodiscard]] bool Pay(const Resources& price);
    /// Adds what fits and answers how much that was. Negative amounts count as nothing.
    Resources Receive(const Resources& amount);
    void GainXp(int amount);
};

/// The element with that id, or null.
template <class Elements>
auto* FindById(Elements& elements, int64_t id) {
    const auto found = std::ranges::find(elements, id, &Elements::value_type::id);
    return found == elements.end() ? nullptr : &*found;
}

/// False when there is no such element.
template <class Element>
bool EraseById(std::vector<Element>& elements, int64_t id) {
    return std::erase_if(elements, [id](const Element& element) { return element.id == id; }) > 0;
}

/// Takes a finished unit or spell out of the army. It need not be housed yet: the client counts it ready a sync sooner.
template <class Kind>
std::optional<Order<Kind>> Spend(std::vector<Order<Kind>>& orders, int64_t id) {
    const Order<Kind>* order = FindById(orders, id);
    if (!order || order->secondsLeft > 0)
        return std::nullopt;
    const Order<Kind> spent = *order;
    EraseById(orders, id);
    return spent;
}

} // namespace Velmor::Tarrowind::Server
