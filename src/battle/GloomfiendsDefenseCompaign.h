#pragma once

#include "battle/Simulation.h"
#include "battle/behaviour/Guard.h"
#include "battle/behaviour/Raider.h"

namespace Velmor::Tarrowind {

/// Waves of gloomfiends against the player's own base and hero. The gloomfiends carry the loot, and there are no stars,
/// no spells and no time limit.
class GloomfiendsDefenseCompaign final : public Simulation {
public:
    /// One gloomfiend of any wave, sent or still to come.
    struct LootEntry {
        std::shared_ptr<const Data::GloomFiend> gloomFiend;
        float lootPercentage = 0; ///< Its share of all loot, in percent.
    };

    /// What the gloomfiends that have not been killed still carry.
    struct CarriedLoot {
        Sim::Resources resources;
        double lootPercentage = 0;
    };

    explicit GloomfiendsDefenseCompaign(Sim::LootSink lootSink = {}, Sim::SeedSource seed = Sim::ClockSeed);

    /// Buildings have no share here, and the star callback is never raised.
    void Initialize(std::vector<Building> buildings, std::vector<LootEntry> gloomFiends,
                    Sim::BuildingCallbacks callbacks = {});

    bool CanAddGloomFiend(int32_t x, int32_t y) const { return IsClear(x, y); }
    /// By the time its `die` callback runs, it has left the loot list, unless the defence has ended.
    void AddGloomFiend(std::shared_ptr<const Data::GloomFiend> gloomFiend, int32_t x, int32_t y,
                       Sim::MoverCallbacks callbacks = {});

    /// The first call notes the gold to be won; later ones hand the loot sink the gold won since, and only the gold.
    CarriedLoot GetlootedResources();
    /// As of the last `GetlootedResources`.
    int32_t lootedGold() const { return _lootedGold; }
    std::span<const LootEntry> lootGloomFiends() const { return _lootGloomFiends; }

    int32_t gloomFiendsDeployed() const { return static_cast<int32_t>(gloomFiends().size()); }
    bool IsAliveGloomFiendsOnGrid() const { return IsAnyAlive(gloomFiends()); }
    bool CanBattleGoOn() const { return IsAliveGloomFiendsOnGrid() && IsAliveHeroesOnGrid() && !townhallDestroyed(); }

    void removeAllGloomFiends() { KillAll(_field.gloomFiends); }

    // Defences.
    void HandleBuilding(int32_t index, double deltaTime) override;
    /// Whoever is found draws a shot at once.
    bool FindTargetForBuilding(int32_t index);

    // Gloomfiends.
    void HandleGloomFiend(int32_t index, double deltaTime) { Attacker(index).Step(deltaTime); }
    bool FindGloomFiendTargets(int32_t index) { return Attacker(index).FindDefenderTargets(); }
    bool IsHeroInRangeForGloomfiend(int32_t gloomFiendIndex, int32_t heroIndex) const;
    /// None when the best way leads through a wall.
    std::optional<Path> GetPathToHero(int32_t heroIndex, int32_t gloomFiendIndex);

    // The hero.
    void HandleHero(int32_t index, double deltaTime) override { Defender(index).Step(deltaTime); }
    bool FindHeroTargets(int32_t index) { return Defender(index).FindTarget(TargetType::gloomFiend); }
    bool IsGloomFiendInRangeforHero(int32_t gloomFiendIndex, int32_t heroIndex) const;
    std::optional<Path> GetPathToGloomFiend(int32_t gloomFiendIndex, int32_t heroIndex);
    /// Neither has an answer without a portal.
    std::optional<Path> GetPathToRandomPoint(int32_t index) { return Defender(index).GetPathToRandomPoint(); }
    std::optional<BattleVector2Int> GetRandomPositionOnGrid() const;

private:
    void Step() override;
    Sim::Raider Attacker(int32_t index) { return {_field, At(TargetType::gloomFiend, index), TargetType::hero}; }
    Sim::Guard Defender(int32_t index) { return {_field, At(TargetType::hero, index), _heroRules}; }

    Sim::GuardRules _heroRules;
    Sim::LootSink _lootSink;
    std::vector<LootEntry> _lootGloomFiends;
    std::optional<int32_t> _lootGold;
    int32_t _lootedGold = 0;
    int32_t _previouslootGold = 0;
};

} // namespace Velmor::Tarrowind
