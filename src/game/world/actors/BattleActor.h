#pragma once

#include "engine/scene/Template.h"
#include "game/world/walkers/Walker.h"

#include <boost/describe/enum_to_string.hpp>

namespace Engine {
class SpriteRenderer;
}

namespace Velmor::Tarrowind {

class UI_Bar;
class UI_Projectile;

/// Shows one fighter of a simulation. A screen writes `positionTarget` and `moving` each frame, and from `Initialize`
/// on the actor glides after them. It feeds nothing back.
class BattleActor : public Walker {
public:
    /// Made by the screen, and destroyed with the actor.
    Ref<UI_Bar> healthBar;

    /// Its place in the simulation's list.
    int index() const { return _index; }
    int64_t databaseID() const { return _databaseID; }

    /// Where shots at it aim.
    Ref<Object> targetPoint() const { return _targetPoint; }
    /// Where its own shots start, as it faces now.
    Vec2 shootPoint() const;
    /// Just above its head, for a bar.
    Vec2 topPoint() const { return position() + _top; }
    /// Empty for a kind that never shoots.
    const Template& projectileTemplate() const { return _projectileTemplate; }

    /// Stops, turns to `position` and strikes.
    void Attack(Vec2 position);
    /// Strikes when it next turns: for a target that is not on the screen.
    virtual void Attack();
    /// Fires a straight shot at `speed` world units a second, if the kind has one. Call it after `Attack`, which turns
    /// the muzzle.
    void Shoot(Ref<Object> target, float speed) const;
    void Shoot(Vec2 point, float speed) const;
    /// The sound and the effect; the screen destroys the actor.
    virtual void OnDeath();

    void SetLookDirection(Vec2 target, bool isJump = false) override;

    virtual void PlayAppearSound() const = 0;
    virtual void PlayAttackSound() const = 0;
    virtual void PlayDeathSound() const = 0;
    void PlayAttackParticle() const;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    /// The template in `folder` that is named after the kind, if there is one.
    template <class Kind>
    static Template FindTemplate(const std::string& folder, Kind kind) {
        return Template::Find(folder + boost::describe::enum_to_string(kind, "unknown"));
    }

    void EnterBattle(int index, int64_t databaseID);
    /// At home: walks into the command center or, without one, stands still.
    void MarchIndoors(float speed);

    Template _deathParticles;

private:
    void Glide();
    Ref<UI_Projectile> Fire(Vec2 aim) const;

    Template _projectileTemplate;
    Template _muzzleFlash;
    Template _hitTemplate;
    Template _dropParticles;
    Ref<SpriteRenderer> _figure;
    Ref<Object> _targetPoint;

    Vec2 _top{0};
    int _index = -1;
    int64_t _databaseID = 0;
    bool _inBattle = false;
};

} // namespace Velmor::Tarrowind
