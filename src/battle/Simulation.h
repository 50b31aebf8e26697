#pragma once

#include "battle/behaviour/Router.h"

namespace Velmor::Tarrowind {

/// What all simulations show to whoever drives and draws them. A driver initialises one once, queues deployments at
/// home cells, and calls `ExecuteFrame` for every `Data::battleFrameRate` seconds. A simulation has no clock, and never
/// ends by itself.
///
/// A deployment enters at the start of the next frame. It is dropped without a word after the end, outside the
/// battle grid, or when it lacks its record. The dead stay in their lists; a list may move when a frame starts.
///
/// The single rules that a frame is made of can be run or asked on their own. They name things by index, and throw
/// std::out_of_range for one that names nothing, except that the target of a range test is then simply out of range.
class Simulation {
public:
    using Building = Sim::Building;
    using Mover = Sim::Mover;
    using Unit = Sim::Mover;
    using Hero = Sim::Mover;
    using OpHero = Sim::Mover;
    using GloomFiend = Sim::Mover;
    using Spell = Sim::Spell;
    using Projectile = Sim::Projectile;
    using Path = Sim::Path;
    using Tile = Sim::Tile;
    using TargetType = Sim::TargetType;
    using BattleVector2 = Sim::BattleVector2;
    using BattleVector2Int = Sim::BattleVector2Int;

    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;
    virtual ~Simulation() = default;

    void ExecuteFrame();

    /// False under a standing building. Deploying does not ask.
    bool CanAddHero(int32_t x, int32_t y) const { return IsClear(x, y); }
    void AddHero(std::shared_ptr<const Data::Hero> hero, int32_t x, int32_t y, Sim::MoverCallbacks callbacks = {});
    void SetProjectileCallback(Sim::ProjectileCallback callback) { _field.projectileCallback = std::move(callback); }

    int32_t frameCount() const { return _frameCount; }
    /// The part of the base destroyed, or of the campaign's gloomfiends killed, from 0 to 1.
    double percentage() const { return _field.score.percentage; }
    /// Whether `percentage` has come to 1, rounding aside.
    bool complete() const { return _field.score.complete(); }
    bool townhallDestroyed() const { return _field.score.townhallDestroyed; }
    bool end() const { return _end; }
    void SetEnd(bool end) { _end = end; }
    bool surrender() const { return _surrender; }
    void SetSurrender(bool surrender) { _surrender = surrender; }

    std::span<const Building> buildings() const { return _field.buildings; }
    std::span<const Mover> units() const { return _field.units; }
    std::span<const Mover> heroes() const { return _field.heroes; }
    std::span<const Mover> opHeroes() const { return _field.opHeroes; }
    std::span<const Mover> gloomFiends() const { return _field.gloomFiends; }
    std::span<const Mover> movers(TargetType kind) const { return _field.movers(kind); }
    std::span<const Spell> spells() const { return _field.spells; }
    std::span<const Projectile> projectiles() const { return _field.projectiles; }
    int32_t projectileCount() const { return _field.projectileCount(); }
    const Sim::Terrain& terrain() const { return _field.terrain; }

    /// By the id that callbacks give; null when there is none.
    const Mover* FindMover(TargetType kind, int64_t id) const;
    const Building* FindBuilding(int64_t databaseID) const;

    int32_t heroesDeployed() const { return static_cast<int32_t>(heroes().size()); }
    bool IsAliveHeroesOnGrid() const { return IsAnyAlive(heroes()); }

    virtual void HandleBuilding(int32_t index, double deltaTime) = 0;
    virtual void HandleHero(int32_t index, double deltaTime) = 0;

    /// With the bonus of any spells.
    float GetMoveSpeed(int32_t index, TargetType kind) const { return _field.GetMoveSpeed(At(kind, index)); }
    float GetDamage(int32_t index, TargetType kind) const { return _field.GetDamage(At(kind, index)); }

    /// Whether the mover is within the building's range.
    bool IsInRange(int32_t index, int32_t buildingIndex, TargetType kind);
    /// Whether the building is within the mover's reach.
    bool IsBuildingInRange(int32_t index, int32_t buildingIndex, TargetType kind) const;

    Sim::TargetTable ListTargets(int32_t index, TargetType kind) const { return {_field, At(kind, index)}; }
    void FindTargets(int32_t index, Data::TargetPriority priority, TargetType kind);
    void AssignTarget(int32_t index, const Sim::Targets& targets, TargetType kind, bool wallsPriority);
    std::optional<Sim::Route> GetPathToBuilding(int32_t buildingIndex, int32_t index, TargetType kind);
    std::optional<Sim::Route> GetPathToWall(int32_t index, Sim::Targets targets, TargetType kind);

protected:
    explicit Simulation(Sim::FieldRules rules) : _field(rules) {}

    /// Lets the queued deployments enter, then everyone act. Projectiles follow.
    virtual void Step() = 0;

    const Mover& At(TargetType kind, int32_t index) const;
    Mover& At(TargetType kind, int32_t index);
    /// Whether someone has that index, dead or alive, and is within the mover's reach.
    bool Reaches(const Mover& mover, TargetType kind, int32_t index) const;
    bool ReachesLiving(const Mover& mover, TargetType kind, int32_t index) const;
    /// Whether the mover's target index names someone dead in the given list.
    bool IsTargetDeadAmong(const Mover& mover, TargetType kind) const;

    static bool IsAnyAlive(std::span<const Mover> movers);
    bool IsClear(int32_t x, int32_t y) const;
    /// Where a deployment at a home cell stands; none if it is to be dropped.
    std::optional<BattleVector2> DeploymentPosition(int32_t x, int32_t y) const;

    void Queue(Mover mover, int32_t x, int32_t y, Sim::MoverCallbacks callbacks);
    /// Moves those who wait for a list into it, the last queued first.
    void Enter(std::vector<Mover>& list, TargetType kind);
    /// Gives their turn to those who are still alive when it comes.
    static void ForEachAlive(std::span<Mover> movers, auto step) {
        for (int32_t index = 0; index < std::ssize(movers); ++index)
            if (movers[index].alive())
                step(index);
    }
    void StepBuildings(auto acts) {
        for (int32_t index = 0; const Building& building : _field.buildings) {
            if (acts(building))
                HandleBuilding(index, Sim::frameTime);
            ++index;
        }
    }
    void StepHeroes();
    static void KillAll(std::span<Mover> movers);

    Sim::Field _field;

private:
    std::vector<Mover> _waiting;
    int32_t _frameCount = 0;
    bool _end = false;
    bool _surrender = false;
};

} // namespace Velmor::Tarrowind
