#pragma once

#include "game/world/walkers/Walker.h"

namespace Velmor::Tarrowind {

class Building;

/// A villager, who strolls from one building to the next. Its `attack` flag means that it has fled for good.
class CharacterUnit final : public Walker {
public:
    Data::CharacterID id = Data::CharacterID::basic;

    /// Where it is going, or stands.
    Ref<Building> randomBuilding() const { return _randomBuilding; }

    void Initialize();
    void setRandomPositionsOnMap();
    /// Starts the next walk.
    void getRandomBuilding();
    /// Runs into the command center.
    void Attack();

    std::vector<Vec2> GetPath() const;
    void setCharacter(bool isActive) { Show(isActive); }

    void SetLookDirection(Vec2 target, bool isJump = false) override;
    std::string_view GetAnimationStatePrefix(bool isJump) const override;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    /// World units a second.
    float _characterSpeed = 2;
    Ref<Building> _randomBuilding;
};

} // namespace Velmor::Tarrowind
