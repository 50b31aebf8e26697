#pragma once

#include "game/world/actors/BattleActor.h"

namespace Velmor::Tarrowind {

/// A gloomfiend, defending a campaign area or attacking the base.
class GloomFiendUnit final : public BattleActor {
public:
    /// Empty for an unknown kind.
    static Template TemplateOf(Data::GloomFiendID id);

    Data::GloomFiendID id = Data::GloomFiendID::funguls;
    std::shared_ptr<Data::GloomFiend> data;

    /// Enters a battle, from where it stands.
    void Initialize(int index, int64_t databaseID, std::shared_ptr<Data::GloomFiend> gloomfiendUnit);
    void OnDeath() override;

    void SetLookDirection(Vec2 target, bool isJump = false) override;
    std::string_view GetAnimationStatePrefix(bool isJump) const override;
    void PlayAppearSound() const override { PlayAttackSound(); }
    void PlayAttackSound() const override;
    void PlayDeathSound() const override;

    void Describe(Fields& fields) override;

private:
    /// The paces of its animations.
    float _moveSpeed = 1;
    float _attackSpeed = 1;
};

} // namespace Velmor::Tarrowind
