#pragma once

#include "battle/field/Geometry.h"
#include "data/Enums.h"

#include <functional>

namespace Velmor::Tarrowind::Sim {

/// Which list of a simulation an index or an id refers to.
enum class TargetType : uint8_t { unit, building, hero, opHero, gloomFiend };

// Callbacks run inside the step, may be empty, and may read the simulation or queue deployments. They name things by
// the `databaseID` of their record, gloomfiends by its `id`.
using Spawned = std::function<void(int64_t id)>;
using IndexCallback = std::function<void(int64_t id)>;
using FloatCallback = std::function<void(int64_t id, float amount)>;
using DoubleCallback = std::function<void(int64_t id, double share)>;
using BlankCallback = std::function<void()>;
/// A healer names 0 as its target.
using AttackCallback = std::function<void(int64_t id, int64_t target, TargetType targetType)>;
/// `target` is a position on the home grid.
using SpellSpawned = std::function<void(int64_t databaseID, Data::SpellID id, BattleVector2 target, float radius)>;
using ProjectileCallback = std::function<void(int32_t id, BattleVector2 current, BattleVector2 target)>;

struct MoverCallbacks {
    Spawned spawned;
    AttackCallback attack;
    IndexCallback die;
    FloatCallback damage;
    FloatCallback heal;
    IndexCallback target;
};

struct SpellCallbacks {
    SpellSpawned spawned;
    IndexCallback pulse;
    IndexCallback done;
};

struct BuildingCallbacks {
    AttackCallback attack;
    DoubleCallback destroy; ///< With the building's share, which `percentage()` already includes.
    FloatCallback damage;
    BlankCallback star;
};

template <class... Parameters>
void Raise(const std::function<void(Parameters...)>& callback, std::type_identity_t<Parameters>... arguments) {
    if (callback)
        callback(arguments...);
}

} // namespace Velmor::Tarrowind::Sim
