#pragma once

#include "game/common/Prelude.h"

#include <unordered_set>

namespace Velmor::Tarrowind {

class BattleUnit;

/// The actors of the trained units, which loiter in the army camp between battles.
class CampUnits {
public:
    const std::vector<Ref<BattleUnit>>& battleUnits() const { return _battleUnits; }

    /// Replaces them by one for each ready unit of the player.
    void ArmyTrainedUnits();
    /// Has the unit walk over from the barracks, unless it has done so before.
    void AddArmyTrainedUnit(const Data::Unit& unit);
    /// Takes out the first of this kind.
    void Dismiss(Data::UnitID id);
    /// Sends them all to the command center.
    void Attack();
    void clearArmy();

private:
    Ref<BattleUnit> Enlist(const Data::Unit& unit);

    std::vector<Ref<BattleUnit>> _battleUnits;
    /// Database ids. The queue and the server may each find a unit finished, in either order.
    std::unordered_set<int64_t> _enlisted;
};

} // namespace Velmor::Tarrowind
