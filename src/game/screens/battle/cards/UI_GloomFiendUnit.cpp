/*
 * Binds a counting card to one kind of gloomfiend by storing its id and showing that kind's name
 * and icon.
 */
#include "game/screens/battle/cards/UI_GloomFiendUnit.h"

#include "engine/scene/Fields.h"
#include "game/common/AssetsBank.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_GloomFiendUnit);

void UI_GloomFiendUnit::Initialize(Data::GloomFiendID id) {
    _id = id;
    ShowKind(std::string(Data::NameOf(id)), AssetsBank::GetGloomFiendIcon(id));
}

} // namespace Velmor::Tarrowind
