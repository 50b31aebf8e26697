#pragma once

#include "battle/field/Callbacks.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class BattleStage;
class UI_SpellEffect;

/// Where the four kinds of battle differ in what they show.
struct Staging {
    /// Without it the guns and the dying make no sound, and buildings fall without a trace.
    bool live = true;
    bool showsShotsAtHeroes = true;
    /// Whether these speeds count cells a second, as those of the player's troops do, or world units.
    bool buildingSpeedInCells = false;
    bool gloomfiendSpeedInCells = false;
    /// Shots fly at a fighter's feet in place of its target point.
    bool aimsAtFeet = false;
};

/// Acts out on a stage what a simulation reports, and then tells the screen. It never answers back.
class StagePresenter {
public:
    using Kind = Sim::TargetType;

    Event<Kind> entered;
    Event<Kind, int64_t> died;
    Event<> buildingDamaged;
    Event<> buildingDestroyed;
    Event<> starGained;

    StagePresenter(const Ref<BattleStage>& stage, Staging staging) : _stage(stage), _staging(staging) {}

    Sim::BuildingCallbacks ForBuildings();
    Sim::MoverCallbacks For(Kind kind);
    /// For a hero whose actor already stands at her portal.
    Sim::MoverCallbacks ForPosted(Kind kind);
    Sim::SpellCallbacks ForSpells();

private:
    void SpawnCallBack(Kind kind, int64_t id);
    void AttackCallBack(Kind kind, int64_t id, int64_t target, Kind targetKind);
    void DiedCallBack(Kind kind, int64_t id);

    void BuildingAttackCallBack(int64_t id, int64_t target, Kind targetKind);
    void BuildingDamageCallBack(int64_t id);
    void BuildingDestroyedCallBack(int64_t id);

    void SpellSpawnCallBack(int64_t databaseID, Data::SpellID id, Sim::BattleVector2 target, float radius);
    void SpellPalseCallBack(int64_t id);
    void SpellEndCallBack(int64_t id);

    float WorldSpeed(float speed, bool inCells) const;
    Ref<UI_SpellEffect> FindSpellEffect(int64_t id);

    /// The screen's own field, which the scene binds after this is made.
    const Ref<BattleStage>& _stage;
    Staging _staging;
    std::vector<Ref<UI_SpellEffect>> _spellEffects;
};

} // namespace Velmor::Tarrowind
