/*
 * Keeps one counting icon for each kind, made when Add first meets that kind and reused
 * afterwards. Take and HasAnyLeft work on the same map of icons.
 */
#include "game/screens/battle/cards/GloomfiendRoster.h"

#include "engine/scene/Fields.h"
#include "game/screens/battle/cards/UI_GloomFiendUnit.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(GloomfiendRoster);

void GloomfiendRoster::Describe(Fields& fields) {
    fields.Add(FIELDS(_iconTemplate));
}

void GloomfiendRoster::Add(Data::GloomFiendID kind, int64_t id) {
    // A new kind gets a null entry here, which is filled at once below.
    Ref<UI_GloomFiendUnit>& icon = _icons[kind];
    if (!icon) {
        icon = _iconTemplate.Instantiate<UI_GloomFiendUnit>(&object());
        icon->Initialize(kind);
    }
    icon->Add(id);
}

void GloomfiendRoster::Take(Data::GloomFiendID kind) {
    // Uses find, as the index operator would leave a null icon for HasAnyLeft to trip over.
    if (const auto icon = _icons.find(kind); icon != _icons.end())
        icon->second->Get();
}

void GloomfiendRoster::Clear() {
    object().DestroyChildren();
    _icons.clear();
}

bool GloomfiendRoster::HasAnyLeft() const {
    return std::ranges::any_of(_icons, [](const auto& icon) { return icon.second->count() > 0; });
}

} // namespace Velmor::Tarrowind
