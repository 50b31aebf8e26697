#pragma once

#include "engine/scene/Template.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The area of one cast spell. All spells share the template "effects/Spell".
class UI_SpellEffect final : public Component {
public:
    /// `radius` is the spell's radius in cells times the grid's `cellSize`.
    void Initialize(Data::SpellID id, int64_t databaseID, float radius);
    void Pulse() const;
    /// Removes the effect.
    void End() { object().Destroy(); }

    int64_t DatabaseID() const { return _databaseID; }

    void Describe(Fields& fields) override;

private:
    /// Removes itself after a second, even when the spell ends sooner.
    Template _lightnignPulse;
    Ref<Object> _lightnignEffect;
    Ref<Object> _healingEffect;
    Ref<Object> _rageEffect;
    Ref<Object> _freezeEffect;
    Ref<Object> _invisibilityEffect;

    Data::SpellID _id = Data::SpellID::zap;
    int64_t _databaseID = 0;
};

} // namespace Velmor::Tarrowind
