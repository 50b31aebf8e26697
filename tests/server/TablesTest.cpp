/*
 * Checks the server's balance tables against what depends on them: the levels and limits that the
 * client knows, the storages that must hold each price, the computer players' bases and the
 * campaign areas. Tests on the fixture look at the rules as they arrive at login and at the
 * server's world, while the others build their own accounts or tables and need no server.
 */
#include "data/RecordFields.h"
#include "data/Rules.h"
#include "server/ServerTest.h"
#include "server/rules/Rulebook.h"
#include "server/rules/Table.h"
#include "server/world/Raid.h"

namespace Testing {
namespace {

using Server::Rules;
using Tables = NewcomerTest;

/// The levels of the matching rows, in table order.
std::vector<int> LevelsOf(const auto& rows, auto matches) {
    std::vector<int> levels;
    for (const auto& row : rows)
        if (matches(*row))
            levels.push_back(row->level);
    return levels;
}

// Wants the levels 1, 2, 3 and so on without a gap, a repeat or a change of order. For a highest
// of 3, the list 1 2 3 4 passes, while 1 3 2 and 1 2 fail.
MATCHER_P(CountFromOneToAtLeast, highest, "") {
    return std::ssize(arg) >= highest && std::ranges::equal(arg, std::views::iota(1, static_cast<int>(arg.size()) + 1));
}

TEST_F(Tables, HaveARowForEveryKindAndLevelThatTheClientAsksFor) {
    using enum BuildingID;
    // The least that these kinds need. The loop below raises an entry where the building limits
    // reach higher and never lowers one. A kind found in neither needs level 1.
    std::map<BuildingID, int> needed{{factory, 5},      {spelllab, 5},    {gloomlab, 3},       {obstacle, 21},
                                     {obstacle2x2, 14}, {obstacle3x3, 8}, {gloomfiendhouse, 4}};
    for (const BuildingID kind : Data::valuesOf<BuildingID>)
        for (int center = 1; center <= 5; ++center)
            if (const auto limits = Data::GetBuildingLimits(center, kind))
                needed[kind] = std::max(needed[kind], limits->maxLevel);
    for (const BuildingID kind : Data::valuesOf<BuildingID>)
        EXPECT_THAT(LevelsOf(rules.serverBuildings, [&](auto& row) { return row.id == Data::NameOf(kind); }),
                    CountFromOneToAtLeast(needed.contains(kind) ? needed.at(kind) : 1))
            << Data::NameOf(kind);
    for (const UnitID kind : Data::valuesOf<UnitID>)
        EXPECT_THAT(LevelsOf(rules.serverUnits, [&](auto& row) { return row.id == kind; }), CountFromOneToAtLeast(2));
    for (const auto kind : Data::valuesOf<Data::SpellID>)
        EXPECT_THAT(LevelsOf(rules.serverSpells, [&](auto& row) { return row.id == kind; }), CountFromOneToAtLeast(2));
    for (const auto kind : Data::valuesOf<Data::GloomFiendID>)
        EXPECT_THAT(LevelsOf(rules.serverGloomFiends, [&](auto& row) { return row.global_id == kind; }),
                    CountFromOneToAtLeast(5));
    EXPECT_THAT(LevelsOf(rules.serverHeros, [](auto&) { return true; }), CountFromOneToAtLeast(10));
    EXPECT_EQ(Rules().buildings.HighestLevel(commandcenter), 5) << "The client has no limits beyond that.";
    for (const int level : {3, 4, 5})
        EXPECT_GT(Rules().WaveLoot(level).gold, 0);
}

TEST(TableRules, EveryUpgradeFitsTheStoragesOfItsTime) {
    for (int center = 1; center <= 5; ++center) {
        Server::Account account;
        // The next center must be affordable with the storages of this one. Center 5 is the last,
        // so there its own price is tested.
        std::vector<Server::Resources> prices{
            Rules().buildings(BuildingID::commandcenter, std::min(center + 1, 5)).price()};
        for (const BuildingID kind : Data::valuesOf<BuildingID>) {
            const auto limits = Data::GetBuildingLimits(center, kind);
            if (!limits)
                continue;
            const int level = kind == BuildingID::commandcenter ? center : limits->maxLevel;
            // Adds as many copies as the center permits, at their highest level, so the capacity
            // counts every storage the player could have by then.
            account.buildings.insert(account.buildings.end(), limits->count, {.kind = kind, .level = level});
            prices.push_back(Rules().buildings(kind, level).price());
        }
        for (const Server::Resources& price : prices) {
            // Filled anew for each price, because upgrades must fit one at a time and not all
            // together.
            account.stock = account.Capacity();
            EXPECT_TRUE(account.Pay(price)) << "center " << center << ": " << price.gold << " " << price.power;
        }
    }
}

TEST(TableRules, AStoragesNextLevelFitsTheStoragesBeforeIt) {
    for (int level = 2; level <= Rules().buildings.HighestLevel(BuildingID::vault); ++level) {
        Server::Account account;
        account.buildings = {{.kind = BuildingID::commandcenter, .level = 1},
                             {.kind = BuildingID::vault, .level = level - 1},
                             {.kind = BuildingID::battery, .level = level - 1}};
        // Filled once for both payments, so the battery must be payable from what the vault
        // leaves.
        account.stock = account.Capacity();
        EXPECT_TRUE(account.Pay(Rules().buildings(BuildingID::vault, level).price())) << level;
        EXPECT_TRUE(account.Pay(Rules().buildings(BuildingID::battery, level).price())) << level;
    }
}

TEST(TableRules, AMistakeInATableIsNotPassedOver) {
    const auto read = [](std::string_view text) {
        Data::ServerUnit unit;
        Server::Bind(Server::ReadTable(text).at(0), unit);
        return unit;
    };
    // The remark after the semicolon is skipped, and the row under the column names supplies
    // health 40.
    EXPECT_EQ(read("[scout] housing=2 ; remark\nlevel health\n1 40").health, 40);
    // A misspelt field, a number with a letter behind it, an unknown unit, and a row shorter than
    // its header.
    for (const char* text : {"[scout] helth=1", "[scout] health=1x", "[scoot] health=1", "[scout]\nlevel health\n1"})
        EXPECT_THROW(read(text), std::invalid_argument) << text;
}

TEST_F(Tables, ComputerBasesKeepTheLimitsAndCanBeDestroyedWhole) {
    for (int64_t id = 1; id <= 40; ++id) {
        const Server::Account base = Server::Visit(server.world().accounts[id], testEpoch);
        for (const Server::Structure& building : base.buildings) {
            // For a kind that this level does not allow at all, value() throws, which fails the
            // test too.
            const auto limits = Data::GetBuildingLimits(base.computerLevel, building.kind).value();
            EXPECT_LE(base.Count(building.kind), limits.count) << limits.id;
            EXPECT_TRUE(Data::IsOrnament(building.kind) || building.level <= limits.maxLevel) << limits.id;
        }
        for (const auto type : {Data::BattleType::normal, Data::BattleType::war}) {
            const Data::BattleReport raid = Server::StageRaid(0, base, type);
            double whole = 0;
            for (const auto& building : raid.buildings)
                whole += building->percentage;
            EXPECT_EQ(raid.buildings.size(), base.buildings.size());
            // The shares must add up to the whole base, or destroying everything would fall short
            // of it. Rounding may add up to 0.0001 but may not leave the sum below 1.
            EXPECT_THAT(whole, testing::AllOf(testing::Ge(1.0), testing::Le(1.0001)));
        }
    }
}

TEST_F(Tables, EachCampaignAreaHoldsWhatItsMissionsCount) {
    for (const auto& campaign : rules.campaigns) {
        int obstacles = 0;
        std::vector<int> houses;
        for (const Server::Structure& building : me().campaignBuildings) {
            obstacles += building.area == campaign->id && Data::IsObstacle(building.kind);
            if (building.area == campaign->id && building.kind == BuildingID::gloomfiendhouse)
                houses.push_back(building.level);
        }
        EXPECT_EQ(obstacles, 153);
        // Exactly one house of each level, in this order.
        EXPECT_THAT(houses, testing::ElementsAre(1, 2, 3, 4));
    }
    // Without this, an empty list of campaigns would pass, as the loop would check nothing.
    EXPECT_EQ(rules.campaigns.size(), 2u);
}

} // namespace
} // namespace Testing
