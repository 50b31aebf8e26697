/*
 * Answers questions about an account's buildings, research and stock, and makes the changes to
 * stock and experience that handlers ask for. Levels and capacity are worked out from the lists at
 * each call, so there is no stored total to keep in step. Pay and Receive keep the stock between
 * zero and the capacity for what they take and add.
 */
#include "server/model/Account.h"

#include "data/Rules.h"
#include "server/rules/Rulebook.h"

namespace Velmor::Tarrowind::Server {

using Data::BuildingID;
using Data::ResearchType;

// Serves as the base capacity for gems, which is there without any building.
constexpr int maxGems = 9'999'999;

const BuildingRule& Structure::rule() const {
    // A building of level 0 reads the rule of level 1.
    return Rules().buildings(kind, std::max(level, 1));
}

int Account::commandCenterLevel() const {
    // A computer player's level is a field of its own and doesn't depend on its buildings.
    return isComputer() ? computerLevel : LevelOf(BuildingID::commandcenter);
}

bool Account::May(std::span<const Data::ClanRank> ranks) const {
    // Without a clan there is no permission, whatever rank the account still holds.
    return clanID != 0 && Data::HasPermission(ranks, static_cast<int>(clanRank));
}

bool Account::Has(BuildingID kind, int atLevel) const {
    return std::ranges::any_of(buildings, [&](const Structure& it) { return it.kind == kind && it.level == atLevel; });
}

int Account::Count(BuildingID kind) const {
    return static_cast<int>(std::ranges::count(buildings, kind, &Structure::kind));
}

int Account::LevelOf(BuildingID kind) const {
    // Stays 0 when there is no such building, which callers use to tell that it is missing.
    int highest = 0;
    for (const Structure& building : buildings)
        if (building.kind == kind)
            highest = std::max(highest, building.level);
    return highest;
}

Structure& Account::First(BuildingID kind) {
    const auto found = std::ranges::find(buildings, kind, &Structure::kind);
    if (found == buildings.end())
        throw std::out_of_range("The account has no " + Data::NameOf(kind) + ".");
    return *found;
}

int Account::Housing(BuildingID kind) const {
    int housing = 0;
    for (const Structure& building : buildings)
        if (building.kind == kind && building.level > 0)
            housing += building.rule().specimen.capacity;
    return housing;
}

bool Account::HasFreeBuilder() const {
    // Each building with an end time takes one builder: with two cabins, one such building leaves
    // a builder free and two leave none.
    const auto busy = std::ranges::count_if(buildings, [](const Structure& it) { return it.doneAt.has_value(); });
    return busy < Count(BuildingID::workercabin);
}

int Account::ResearchLevel(ResearchType type, std::string_view subject) const {
    for (const Study& study : studies)
        if (study.type == type && study.subject == subject)
            return study.level;
    // What was never studied is at level 1, not 0.
    return 1;
}

int Account::LevelOf(Data::UnitID kind) const {
    return ResearchLevel(ResearchType::unit, Data::NameOf(kind));
}

int Account::LevelOf(Data::SpellID kind) const {
    return ResearchLevel(ResearchType::spell, Data::NameOf(kind));
}

int Account::LevelOf(Data::HeroID kind) const {
    return ResearchLevel(ResearchType::hero, Data::NameOf(kind));
}

Resources Account::Capacity() const {
    Resources total{.gems = maxGems};
    for (const Structure& building : buildings) {
        // Producers hold their own produce, and buildings of level 0 hold nothing yet, so neither
        // adds room to the stock.
        if (building.level == 0 || ProductOf(building.kind))
            continue;
        const Resources capacity = building.rule().capacity();
        for (const Resource resource : allResources)
            total.*resource += capacity.*resource;
    }
    return total;
}

bool Account::Pay(const Resources& price) {
    // All resources are checked before any is taken, so a price of 100 gold and 50 wood takes no
    // gold when there is too little wood.
    if (std::ranges::any_of(allResources, [&](Resource resource) { return stock.*resource < price.*resource; }))
        return false;
    for (const Resource resource : allResources)
        stock.*resource -= price.*resource;
    return true;
}

Resources Account::Receive(const Resources& amount) {
    const Resources capacity = Capacity();
    Resources added;
    for (const Resource resource : allResources) {
        // With room for 1,000 and 900 in stock, an amount of 300 adds 100. A stock above the
        // capacity is not cut, since the room then counts as zero.
        added.*resource = std::max(0, std::min(amount.*resource, capacity.*resource - stock.*resource));
        stock.*resource += added.*resource;
    }
    return added;
}

void Account::GainXp(int amount) {
    // Several levels can be gained at once, and `xp` keeps only the rest. If two levels in turn
    // need 30 and 50, then 85 leaves 55 after the first and 5 after the second.
    for (xp += amount; xp >= Data::GetNexLevelRequiredXp(level); ++level)
        xp -= Data::GetNexLevelRequiredXp(level);
}

} // namespace Velmor::Tarrowind::Server
