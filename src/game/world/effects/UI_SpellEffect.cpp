/*
 * Shows the area of a cast spell. `Initialize` scales the object to the radius and turns on at
 * most one of five effects; `Pulse` spawns a separate effect at the same place, for `zap` alone.
 */
#include "game/world/effects/UI_SpellEffect.h"

#include "engine/scene/Fields.h"

namespace Velmor::Tarrowind {

using Data::SpellID;

REGISTER_COMPONENT(UI_SpellEffect);

void UI_SpellEffect::Describe(Fields& fields) {
    fields.Add(
        FIELDS(_lightnignPulse, _lightnignEffect, _healingEffect, _rageEffect, _freezeEffect, _invisibilityEffect));
}

void UI_SpellEffect::Initialize(SpellID id, int64_t databaseID, float radius) {
    _id = id;
    _databaseID = databaseID;
    object().scale = Vec2(radius);
    // All five are set on every call, so nothing stays on from an earlier spell. A spell that is
    // not listed here shows none.
    _lightnignEffect->SetActive(id == SpellID::zap);
    _healingEffect->SetActive(id == SpellID::heal);
    _rageEffect->SetActive(id == SpellID::clone);
    _freezeEffect->SetActive(id == SpellID::rotwood);
    _invisibilityEffect->SetActive(id == SpellID::splinterblast);
}

void UI_SpellEffect::Pulse() const {
    if (_id == SpellID::zap && _lightnignPulse)
        _lightnignPulse.Instantiate(nullptr, object().worldPosition());
}

} // namespace Velmor::Tarrowind
