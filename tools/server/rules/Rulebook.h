#pragma once

#include "data/BuildingKinds.h"
#include "data/PlayerRecords.h"
#include "data/ServerRecords.h"
#include "server/model/Resources.h"

#include <map>

namespace Velmor::Tarrowind::Server {

struct Account;

/// One level of one kind: the row that the client is told, and the record of a specimen with its combat values.
template <class TableRow, class Record>
struct Rule {
    TableRow row;
    Record specimen;
};

struct BuildingRule : Rule<Data::ServerBuilding, Data::Building> {
    int production = 0; ///< In a minute.

    Resources price() const { return {row.requiredGold, row.requiredPower, row.requiredGloomWood, row.requiredGems}; }
    Resources capacity() const { return {specimen.goldCapacity, specimen.powerCapacity, specimen.woodCapacity}; }
};

using UnitRule = Rule<Data::ServerUnit, Data::Unit>;
using HeroRule = Rule<Data::ServerHero, Data::Hero>;
using SpellRule = Rule<Data::ServerSpell, Data::Spell>;

/// The rules of each kind, by level.
template <class Kind, class LevelRule>
class Ladders {
public:
    void Append(Kind kind, LevelRule rule) { _levels[kind].push_back(std::move(rule)); }

    int HighestLevel(Kind kind) const { return static_cast<int>(_levels.at(kind).size()); }
    /// Throws for a level that the kind does not have.
    const LevelRule& operator()(Kind kind, int level) const { return _levels.at(kind).at(level - 1); }

private:
    std::map<Kind, std::vector<LevelRule>> _levels;
};

/// The contents of the rule tables.
struct Rulebook {
    Ladders<Data::BuildingID, BuildingRule> buildings;
    Ladders<Data::UnitID, UnitRule> units;
    Ladders<Data::HeroID, HeroRule> heroes;
    Ladders<Data::SpellID, SpellRule> spells;
    /// Every row, as the client receives them when it logs in.
    Data::InitializationData published;

    int Footprint(Data::BuildingID kind) const { return buildings(kind, 1).row.columns; }
    /// The loot of all the waves that attack a command center of that level.
    Resources WaveLoot(int commandCenterLevel) const;
};

const Rulebook& Rules();

/// Whether there is a campaign area with that id, and the account's command center has unlocked it.
bool IsOpenTo(const Account& account, int64_t area);

/// What a kind produces, or null.
Resource ProductOf(Data::BuildingID kind);
/// Whether destroying it counts towards the percentage of a battle.
bool IsTarget(Data::BuildingID kind);

} // namespace Velmor::Tarrowind::Server
