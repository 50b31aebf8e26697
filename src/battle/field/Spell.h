#pragma once

#include "battle/field/Callbacks.h"
#include "data/PlayerRecords.h"
#include "data/ServerRecords.h"

namespace Velmor::Tarrowind::Sim {

struct Building;

struct Spell {
    std::shared_ptr<const Data::Spell> spell;
    Data::ServerSpell server; ///< The rules as they stood when it was cast.
    BattleVector2 position;
    bool done = false;
    int32_t palsesDone = 0;
    double palsesTimer = 0;
    SpellCallbacks callbacks;

    BattleVector2 positionOnGrid() const { return ToHomeGrid(position); }
    bool IsActive(Data::SpellID id) const { return !done && spell->id == id; }
    bool Covers(BattleVector2 point) const { return Distance(point, position) <= server.radius * Data::gridCellSize; }

    /// 1 for a building wholly inside the circle, 0 for one wholly outside. In between it is the part that sticks
    /// out, not the part that is covered; stored battles depend on that.
    double GetBuildingInSpellRangePercentage(const Building& building) const;
};

} // namespace Velmor::Tarrowind::Sim
