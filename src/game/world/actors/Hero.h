#pragma once

#include "game/world/actors/BattleActor.h"

namespace Velmor::Tarrowind {

class Building;

/// The hero: in a battle, or at home, where she wanders about her portal and regenerates after a fall.
class Hero final : public BattleActor {
public:
    /// Empty for an unknown kind.
    static Template TemplateOf(Data::HeroID id);

    Data::HeroID id = Data::HeroID::sylvia;
    std::shared_ptr<Data::Hero> data;
    /// Set by whoever creates her.
    Ref<Building> portal;
    /// She defends the base.
    bool isOp = false;
    bool waitingToAttack = false;
    /// Shows the countdown of her upgrade in the portal's construction bar.
    bool isUpgrading = false;

    /// She is regenerating.
    bool startRegen() const { return _regenerated.has_value(); }
    /// The gems that would end that at once.
    int RegenCost() const { return _regenCost; }

    /// Enters a battle, from where she stands.
    void Initialize(int index, int64_t databaseID, std::shared_ptr<Data::Hero> hero);
    using BattleActor::Attack;
    void Attack() override;
    void onDeath() { OnDeath(); }

    /// Starts her life at home: at the portal or, when that has moved, by walking there.
    void InitializeHero(bool isPositionChanged, bool forTutorial);
    /// Walks to another spot near the portal.
    void HeroIdle();
    void setRandomInRangeBuilding();
    void setRandomPoint();
    /// Marches into the command center, for good.
    void AttackOnBase();
    /// Leaves a pending `HeroIdle` alone.
    void TweenCancel() { StopWalk(); }
    void CompleteRegen();
    void CompleteUpgrade();

    static std::vector<Vec2> GetPath(Vec2 startPos, Vec2 endPos) { return PathBetween(startPos, endPos); }
    /// The screen point of the bar of a hero who stands at `position`.
    static Vec2 GetHeroBarPosition(Vec2 position);
    void setHeroActive(bool isActive) { Show(isActive); }

    void SetLookDirection(Vec2 target, bool isJump = false) override;
    std::string_view GetAnimationStatePrefix(bool isJump) const override;
    void PlayAppearSound() const override;
    void PlayAttackSound() const override;
    void PlayDeathSound() const override;

    void Describe(Fields& fields) override;

private:
    void Update() override;
    void OnDestroy() override;

    void ChooseDestination();
    void Stroll(Vec2 destination, float rest);
    void BeginRegen();
    void ShowRegen();
    void ShowUpgrade();

    /// World units a second, at home.
    float _heroSpeed = 2;
    Ref<Object> _regenEffect;

    /// What lies within the portal's radius.
    std::vector<Ref<Building>> _inRangeBuildings;
    std::vector<Vec2i> _emptyCellsInRange;

    Ref<UI_Bar> _regenBar;
    /// The seconds shown as done.
    std::optional<float> _regenerated;
    std::optional<float> _upgraded;
    float _upgradeTime = 0;
    int _regenCost = 0;
    bool _attackonBase = false;
};

} // namespace Velmor::Tarrowind
