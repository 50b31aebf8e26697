#pragma once

#include "game/world/actors/BattleActor.h"

namespace Velmor::Tarrowind {

class Building;

/// A unit: in a battle, or at home, where it loiters in the army camp.
class BattleUnit final : public BattleActor {
public:
    /// Empty for an unknown kind.
    static Template TemplateOf(Data::UnitID id);

    Data::UnitID id = Data::UnitID::mudclad;
    /// Null at home.
    std::shared_ptr<Data::Unit> data;

    /// Enters a battle, from where it stands.
    void Initialize(int index, int64_t databaseID, std::shared_ptr<Data::Unit> unit);

    /// Walks from the barracks, or else from where it stands, to the camp.
    void InitializeTrainedUnit(bool isPositionChanged);
    /// Appears in the camp.
    void AlreadyTrainedUnit();
    /// Marches into the command center, for good.
    void AttackOnBase();
    /// Walks to another of the camp's points.
    void UnitIdle();
    void TweenCancel() { Halt(); }

    /// Ends on a point of its camp, which it reserves.
    std::vector<Vec2> GetPath(Vec2 startPos, Vec2 endPos);
    void setUnitActive(bool isActive) { Show(isActive); }

    std::string_view GetAnimationStatePrefix(bool isJump) const override;
    void PlayAppearSound() const override;
    void PlayAttackSound() const override;
    void PlayDeathSound() const override;

    void Describe(Fields& fields) override;

private:
    void IdleIn(float seconds);

    /// World units a second, at home.
    float _unitSpeed = 2;
    Ref<Building> _camp;
    bool _attackonBase = false;
};

} // namespace Velmor::Tarrowind
