/*
 * Turns what the server keeps on an account into the records that the client reads. OwnRecord and
 * PublicRecord both start from Standing, which builds fresh building records, and then part: one
 * adds the owner's private fields, army and campaign, the other strips unfinished work. Both share
 * out the destruction once their list of buildings is final, because the shares depend on how many
 * targets are in it. Unit, spell and hero records start as a copy of the rule's specimen, over
 * which the account's own values are written.
 */
#include "server/world/Records.h"

#include "data/Text.h"
#include "server/model/World.h"
#include "server/rules/Rulebook.h"

namespace Velmor::Tarrowind::Server {
namespace {

using Data::BuildingID;

/// Spreads a stock over the storages, so that all are equally full.
class Shelves {
public:
    explicit Shelves(const Account& account) : _stock(account.stock), _room(account.Capacity()) {}

    // Gives a storage its share of the stock still left, by its part of the room still left, then
    // takes both off. With a stock of 50 and three storages of 30 the shares are 16, 17 and 17, so
    // rounding loses nothing as long as the room is the sum of the capacities passed in.
    Resources Fill(const Resources& capacity) {
        Resources contents;
        for (const Resource resource : allResources) {
            if (capacity.*resource == 0)
                continue;
            // Multiplied before dividing, and in 64 bits, because the product of two amounts of
            // 100,000 is already too large for a 32-bit int.
            contents.*resource = static_cast<int>(int64_t{_stock.*resource} * capacity.*resource / _room.*resource);
            _stock.*resource -= contents.*resource;
            _room.*resource -= capacity.*resource;
        }
        return contents;
    }

private:
    Resources _stock;
    Resources _room;
};

std::shared_ptr<Data::Building> BuildingRecord(const Structure& building, Shelves& shelves) {
    auto record = std::make_shared<Data::Building>(building.rule().specimen);
    record->databaseID = building.id;
    record->level = building.level;
    record->x = building.cell.x;
    record->y = building.cell.y;
    record->warX = building.warCell.x;
    record->warY = building.warCell.y;
    record->boost = building.boostEnd;
    record->isConstructing = building.doneAt.has_value();
    record->constructionTime = building.doneAt.value_or(DateTime());
    // The time belongs to the level being built: a building of level 3 under construction shows
    // the build time of level 4.
    record->buildTime = building.doneAt ? Rules().buildings(building.kind, building.level + 1).row.buildTime : 0;

    Resources contents;
    // A site of level 0 holds nothing, a producer shows its own produce, and the rest draw on the
    // shared stock. That last case uses up the shelves, so a building must pass through here just
    // once per set of shelves.
    if (building.level == 0)
        record->capacity = record->goldCapacity = record->powerCapacity = record->woodCapacity = 0;
    else if (const Resource product = ProductOf(building.kind))
        contents.*product = static_cast<int>(building.produce);
    else
        contents = shelves.Fill(building.rule().capacity());
    record->goldStorage = contents.gold;
    record->powerStorage = contents.power;
    record->woodStorage = contents.wood;
    return record;
}

Data::List<Data::Building> BuildingRecords(const Account& account) {
    Shelves shelves(account);
    Data::List<Data::Building> records;
    for (const Structure& building : account.buildings)
        records.push_back(BuildingRecord(building, shelves));
    // The client needs its builders before it meets the sites where they work.
    std::ranges::stable_partition(records, [](const auto& record) { return record->id == BuildingID::workercabin; });
    return records;
}

void ShareDestruction(const Data::List<Data::Building>& buildings, Data::BattleType type) {
    // In war a building with a negative warX does not count. What does not count keeps the
    // percentage it came with.
    const auto counts = [&](const auto& building) {
        return IsTarget(building->id) && (type != Data::BattleType::war || building->warX >= 0);
    };
    // A binary fraction, rounded up, sums without error in any order and so cannot fall short of the third star.
    constexpr double grain = 1 << 30;
    // With three targets each gets 357913942 / 2^30, and together they come to just over 1.
    // Without targets the loop below visits nothing, so there is no division by 0.
    const auto targets = static_cast<double>(std::ranges::count_if(buildings, counts));
    for (const auto& building : buildings | std::views::filter(counts))
        building->percentage = std::ceil(grain / targets) / grain;
}

/// The client counts a kill as a share of all the gloomfiends that it knows, so it learns of one area's at a time.
void AddCampaigns(Data::Player& player, const Account& account) {
    const auto owner = static_cast<int32_t>(account.id);
    for (const Structure& building : account.campaignBuildings) {
        // Gloomfiend houses are listed for the contested area alone, other buildings for every
        // area open to the account.
        if (!IsOpenTo(account, building.area) ||
            (building.kind == BuildingID::gloomfiendhouse && building.area != account.contestedArea()))
            continue;
        const Data::Building& specimen = building.rule().specimen;
        player.campaignBuildings.push_back(std::make_shared<Data::CampaignBuilding>(
            Data::CampaignBuilding{.id = building.id,
                                   .global_id = building.kind,
                                   .account_id = owner,
                                   .radius = static_cast<int32_t>(specimen.radius),
                                   .x_pos = building.cell.x,
                                   .y_pos = building.cell.y,
                                   .campaign_id = building.area,
                                   .level = building.level,
                                   .health = specimen.health,
                                   .is_constructing = building.doneAt.has_value(),
                                   .construction_time = building.doneAt.value_or(DateTime())}));
    }
    for (const Fiend& fiend : account.fiends) {
        if (!IsOpenTo(account, fiend.area) || fiend.area != account.contestedArea())
            continue;
        // A fiend's level is the number of its area, so one from area 3 has level 3.
        player.campaignGloomfiends.push_back(std::make_shared<Data::CampaignGloomfiend>(
            Data::CampaignGloomfiend{.id = static_cast<int32_t>(fiend.id),
                                     .global_id = fiend.kind,
                                     .level = fiend.area,
                                     .account_id = owner,
                                     .campaign_id = fiend.area,
                                     .building_id = static_cast<int32_t>(fiend.house)}));
    }
}

std::shared_ptr<Data::Player> Standing(const Account& account, DateTime now) {
    return std::make_shared<Data::Player>(Data::Player{.id = account.id,
                                                       .name = Data::EncodeString(account.name),
                                                       .trophies = account.trophies,
                                                       .nowTime = now,
                                                       .xp = account.xp,
                                                       .level = account.level,
                                                       .clanID = account.clanID,
                                                       .clanRank = static_cast<int32_t>(account.clanRank),
                                                       .buildings = BuildingRecords(account)});
}

} // namespace

std::shared_ptr<Data::Player> OwnRecord(const World& world, const Account& account, DateTime now) {
    auto player = Standing(account, now);
    player->gems = account.stock.gems;
    player->banned = account.banned;
    player->email = account.email;
    player->clanTimer = account.mayJoinAt;
    player->shield = account.shieldEnd;
    // tuple_cat turns the cooldowns into a tuple that can be assigned to the tie, which needs
    // exactly three of them.
    std::tie(player->shield1, player->shield2, player->shield3) = std::tuple_cat(account.shieldCooldowns);
    if (const War* war = world.WarOf(account))
        player->warID = war->id;

    // Sites of level 0 are still in the list here and count if their kind is a target, unlike in
    // PublicRecord.
    ShareDestruction(player->buildings, Data::BattleType::normal);
    for (const Recruit& unit : account.units)
        player->units.push_back(UnitRecord(account, unit));
    for (const Potion& spell : account.spells)
        player->spells.push_back(SpellRecord(account, spell));
    if (account.hero)
        player->heroes.push_back(HeroRecord(account, now));
    AddCampaigns(*player, account);
    return player;
}

std::shared_ptr<Data::Player> PublicRecord(const Account& account, Data::BattleType type, DateTime now) {
    auto player = Standing(account, now);
    // Has to come before the shares are worked out, or the buildings that remain could add up to
    // less than the whole.
    std::erase_if(player->buildings, [](const auto& building) { return building->level == 0; });
    for (const auto& building : player->buildings)
        building->isConstructing = false;
    ShareDestruction(player->buildings, type);
    // A hero with a recovery time set is still recovering and is left out, while the owner's
    // record shows it all the same.
    if (account.hero && !account.hero->recoveredAt)
        player->heroes.push_back(HeroRecord(account, now));
    return player;
}

std::shared_ptr<Data::Unit> UnitRecord(const Account& account, const Recruit& unit) {
    auto record = std::make_shared<Data::Unit>(Rules().units(unit.kind, account.LevelOf(unit.kind)).specimen);
    record->databaseID = unit.id;
    // Counted up from the time left: of 20 seconds with 5 left, 15 are done.
    record->trainedTime = static_cast<float>(record->trainTime - unit.secondsLeft);
    record->trained = unit.secondsLeft == 0;
    record->ready = unit.ready;
    return record;
}

std::shared_ptr<Data::Spell> SpellRecord(const Account& account, const Potion& spell) {
    const SpellRule& rule = Rules().spells(spell.kind, account.LevelOf(spell.kind));
    auto record = std::make_shared<Data::Spell>(rule.specimen);
    record->databaseID = spell.id;
    record->brewedTime = static_cast<float>(record->brewTime - spell.secondsLeft);
    // One flag decides both here, whereas a unit is trained once no seconds are left and ready by
    // a flag of its own.
    record->brewed = record->ready = spell.ready;
    record->server = std::make_shared<Data::ServerSpell>(rule.row);
    return record;
}

std::shared_ptr<Data::Hero> HeroRecord(const Account& account, DateTime now) {
    const Champion& hero = account.hero.value();
    const HeroRule& rule = Rules().heroes(hero.kind, account.LevelOf(hero.kind));
    auto record = std::make_shared<Data::Hero>(rule.specimen);
    record->databaseID = hero.id;
    record->summoned = true;
    record->battle_ready = !hero.recoveredAt;
    record->RegenerationTime = static_cast<float>(rule.row.regenerationTime);
    // With 600 seconds of regeneration and 150 to go, 450 have passed. A recovered hero keeps the
    // specimen's value.
    if (hero.recoveredAt)
        record->RegeneratedTime = static_cast<float>(rule.row.regenerationTime - now.SecondsUntil(*hero.recoveredAt));
    return record;
}

std::shared_ptr<Data::Research> ResearchRecord(const Study& study) {
    // The client raises a hero's level by itself when the research ends, but never a unit's or a spell's.
    const bool showsTarget = study.doneAt && study.type != Data::ResearchType::hero;
    // The bool adds 0 or 1 to the level: a unit being studied at level 2 is sent as 3, a hero as
    // 2.
    return std::make_shared<Data::Research>(Data::Research{.id = study.id,
                                                           .type = study.type,
                                                           .globalID = study.subject,
                                                           .level = study.level + showsTarget,
                                                           .researching = study.doneAt.has_value(),
                                                           .end = study.doneAt.value_or(DateTime())});
}

// The clan rank goes into both rank fields. Enlist overwrites the war id for members who go to
// war.
Data::ClanMember MemberRecord(const Account& account) {
    const auto rank = static_cast<int32_t>(account.clanRank);
    return {.id = account.id,
            .name = Data::EncodeString(account.name),
            .level = account.level,
            .xp = account.xp,
            .rank = rank,
            .trophies = account.trophies,
            .townHallLevel = account.commandCenterLevel(),
            .clanID = account.clanID,
            .clanRank = rank,
            .warID = -1};
}

} // namespace Velmor::Tarrowind::Server
