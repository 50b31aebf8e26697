/*
 * Reads the rule tables once into a `Rulebook` and answers questions about it. Tables of kinds
 * with levels go through `ReadLadders`, which fills a ladder and the published list side by side;
 * the flat ones go through `ReadRows` into the published list alone. In both, `Bind` throws for a
 * column that no field takes, so a misspelt one stops the reading.
 */
#include "server/rules/Rulebook.h"

#include "data/RecordFields.h"
#include "server/model/Account.h"
#include "server/rules/Table.h"
#include "server/rules/TableText.h"

namespace Velmor::Tarrowind::Server {

// Lets `Bind` set `production` by name. The base is left out because `ReadLadders` hands its row
// and specimen to `Bind` as records of their own.
BOOST_DESCRIBE_STRUCT(BuildingRule, (), (production))

using enum Data::BuildingID;

namespace {

template <class Kind, class LevelRule, class TableRow>
void ReadLadders(std::string_view table, Ladders<Kind, LevelRule>& ladders, Data::List<TableRow>& published) {
    for (const Row& row : ReadTable(TableText(table))) {
        LevelRule rule;
        if constexpr (std::is_same_v<LevelRule, BuildingRule>)
            Bind(row, rule.row, rule.specimen, rule);
        else
            Bind(row, rule.row, rule.specimen);
        if constexpr (requires { rule.row.databaseID; })
            rule.row.databaseID = std::ssize(published) + 1;
        published.push_back(std::make_shared<TableRow>(rule.row));
        // The position in the ladder is the level, whatever the level column says, so a table must
        // list the levels of a kind from 1 upwards without a gap.
        ladders.Append(rule.specimen.id, rule);
    }
}

/// The rows are numbered from 1. A heading, where there is one, names a gloomfiend.
template <class TableRow>
void ReadRows(std::string_view table, Data::List<TableRow>& published) {
    for (Row row : ReadTable(TableText(table))) {
        // The heading moves to `global_id` before the number takes its place under `id`; the other
        // way round it would be lost.
        if (row.contains("id"))
            row["global_id"] = row["id"];
        row["id"] = std::to_string(published.size() + 1);
        Bind(row, *published.emplace_back(std::make_shared<TableRow>()));
    }
}

Rulebook ReadRulebook() {
    Rulebook book;
    ReadLadders("buildings", book.buildings, book.published.serverBuildings);
    ReadLadders("units", book.units, book.published.serverUnits);
    ReadLadders("heroes", book.heroes, book.published.serverHeros);
    ReadLadders("spells", book.spells, book.published.serverSpells);
    ReadRows("gloomfiends", book.published.serverGloomFiends);
    ReadRows("waves", book.published.serverWaves);
    ReadRows("campaigns", book.published.campaigns);
    return book;
}

int CountIn(const Data::ServerWave& wave, Data::GloomFiendID kind) {
    switch (kind) {
    case Data::GloomFiendID::funguls: return wave.fungulsCount;
    case Data::GloomFiendID::drebbler: return wave.drebblerCount;
    case Data::GloomFiendID::prowler: return wave.prowlerCount;
    case Data::GloomFiendID::boss: return wave.bossCount;
    default: return 0;
    }
}

} // namespace

Resources Rulebook::WaveLoot(int commandCenterLevel) const {
    Resources loot;
    for (const auto& wave : published.serverWaves) {
        for (const auto& fiend : published.serverGloomFiends) {
            if (wave->commandCenterLevel != commandCenterLevel || fiend->level != commandCenterLevel)
                continue;
            // For a wave of 10 funguls and 2 drebblers that carry 5 and 20 gold, this adds 50 and
            // then 40.
            const int count = CountIn(*wave, fiend->global_id);
            loot.gold += count * fiend->lootGold;
            loot.power += count * fiend->lootEnergy;
            loot.wood += count * fiend->lootWood;
        }
    }
    return loot;
}

const Rulebook& Rules() {
    static const Rulebook book = ReadRulebook();
    return book;
}

bool IsOpenTo(const Account& account, int64_t area) {
    return std::ranges::any_of(Rules().published.campaigns, [&](const auto& campaign) {
        // An area's id is its row number in the campaigns table, as given by `ReadRows`.
        return campaign->id == area && campaign->commandcenterLevel <= account.commandCenterLevel();
    });
}

Resource ProductOf(Data::BuildingID kind) {
    switch (kind) {
    case mine: return &Resources::gold;
    case powerplant: return &Resources::power;
    case gloommill: return &Resources::wood;
    default: return nullptr;
    }
}

bool IsTarget(Data::BuildingID kind) {
    return kind != wall && kind != rustguard && !IsObstacle(kind) && !IsOrnament(kind);
}

} // namespace Velmor::Tarrowind::Server
