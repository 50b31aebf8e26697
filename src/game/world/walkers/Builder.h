#pragma once

#include "game/world/walkers/Walker.h"

namespace Velmor::Tarrowind {

class Building;

/// Waits unseen in its cabin, walks to a construction, works its way around it and goes home again.
/// Its `attack` flag means that it has fled from a battle and will not work again.
class Builder final : public Walker {
public:
    /// The construction or, when there is none, the cabin.
    Ref<Building> targetBuilding;
    Vec2 builderHutPos{0};
    bool builderAssigned = false;
    /// It has been out since it was last at home.
    bool alreadyinPath = false;

    /// At work on one of the construction points.
    bool isConstructing() const { return _isConstructing; }

    /// Claims a free cabin and hides in it.
    void Initialize();
    /// Walks to `targetBuilding`.
    void getConstructBuilding(bool buildingPosChange);
    /// Steps to the next construction point and works there.
    void ConstructionStarted();
    /// Walks home, unless it is assigned.
    void ConstructionCompleted(bool hutPositionChanged);
    /// Gives up its construction and walks home.
    void Release();
    /// Runs into the command center.
    void Attack();

    std::vector<Vec2> GetPath() const;
    void SetBuilderHutPos() { positionTarget = builderHutPos; }
    void setBuilderActive(bool isActive) { Show(isActive); }

    void SetLookDirection(Vec2 target, bool isJump = false) override;
    std::string_view GetAnimationStatePrefix(bool isJump) const override;
    void WayPointReached(int waypoint) override;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Vec2 NextWorkPoint();
    void SetWorking(bool working);
    void GoIndoors();

    /// World units a second, and the pace of the animation.
    float _moveSpeed = 2;
    float _constructionSpeed = 2;
    /// The chips that fly while it works.
    Ref<Object> _workEffect;

    bool _isConstructing = false;
    /// It has come home from a construction.
    bool _constructionCompleted = false;
    /// The steps taken at this construction.
    size_t _waypointNo = 0;
};

} // namespace Velmor::Tarrowind
