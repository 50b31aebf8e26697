#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The screens whose state changes how the world behaves.
enum class Screen {
    main,
    battle,
    pveAttack,
    pveDefense,
    /// The gloomfiend defence, once its battle has started.
    pveDefenseBattle,
    warLayout,
    scout,
    chat,
    settings,
    upgrade,
    info,
};

/// Lets the camera, the buildings and the tap dispatcher ask whether a screen is open without knowing it.
namespace OpenScreens {

/// Called as the screen is created, with its own flag: `OpenScreens::Watch(Screen::chat, this, _active)`.
void Watch(Screen screen, const Tracked* owner, const bool& isOpen);
/// False for a screen that does not exist.
bool IsOpen(Screen screen);
bool AnyOpen(std::initializer_list<Screen> screens);

} // namespace OpenScreens
} // namespace Velmor::Tarrowind
