#pragma once

#include "battle/field/Callbacks.h"
#include "engine/scene/Template.h"
#include "game/common/Prelude.h"
#include "game/screens/battle/stage/DeploymentQueue.h"

#include <map>
#include <optional>

namespace Velmor::Tarrowind {

class BattleActor;
class Building;
class IsoGrid;
class Simulation;
class UI_Bar;

/// Everything in the world that shows one simulation: building actors, fighters, their bars, and what they leave
/// lying about. The bars are children of its own object.
class BattleStage final : public Component {
public:
    using Kind = Sim::TargetType;

    struct BuildingOnGrid {
        int64_t id = 0;
        /// Into the simulation's buildings.
        int index = -1;
        Ref<Building> building;
    };

    /// Clears the stage and the grid, raises the buildings of an initialised simulation there, and turns the camera on
    /// them.
    void Build(std::shared_ptr<const Simulation> simulation, Ref<IsoGrid> grid);
    /// Takes away all that it has put on the grid.
    void Clear();

    /// Makes the actor of a fighter that has entered the simulation, in place of any that it had.
    Ref<BattleActor> Enter(Kind kind, int64_t id);
    /// Stands a defending hero beside the portal, ahead of her entry. Answers her deployment, or none without a portal.
    std::optional<ItemToAdd> PostHero(Kind kind, const Data::Hero& record);
    void Remove(Kind kind, int64_t id);
    void RemoveBuilding(int64_t id);
    /// The parent of effects that are to end with the battle, at the world's origin.
    Ref<Object> removables() const { return _removables; }

    /// Has the actors and their bars follow the simulation.
    void Refresh();
    /// Lets the fighters stand at ease, for when the simulation has stopped.
    void Halt();
    void RemoveBars() { object().DestroyChildren(); }

    /// Null for those that have no actor.
    Ref<BattleActor> FindActor(Kind kind, int64_t id) const;
    const BuildingOnGrid* FindBuilding(int64_t id) const;
    std::vector<Ref<BattleActor>> actors(Kind kind) const;
    const std::vector<BuildingOnGrid>& buildingsOnGrid() const { return _buildingsOnGrid; }

    const Simulation& simulation() const { return *_simulation; }
    IsoGrid& grid() const { return *_grid; }
    Vec2 BattlePositionToWorldPosition(Sim::BattleVector2 position) const;

    void Describe(Fields& fields) override;

private:
    void RaiseBuilding(int index);
    void Admit(Kind kind, Ref<BattleActor> actor);
    Ref<UI_Bar> MakeBar(const Template& look);

    /// For units and the player's hero, for their foes, and for buildings.
    Template _healthBarTemplate;
    Template _foeHealthBarTemplate;
    Template _buildingHealthBarTemplate;
    /// Lies under a foe's feet.
    Template _foeMark;

    std::shared_ptr<const Simulation> _simulation;
    Ref<IsoGrid> _grid;
    Ref<Object> _removables;
    std::vector<BuildingOnGrid> _buildingsOnGrid;
    std::map<std::pair<Kind, int64_t>, Ref<BattleActor>> _actors;
};

} // namespace Velmor::Tarrowind
