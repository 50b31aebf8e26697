/*
 * Keeps a pointer to each watched screen's own flag, so every query reads the current state.
 */
#include "game/world/OpenScreens.h"

namespace Velmor::Tarrowind::OpenScreens {

namespace {

struct Watched {
    Lifeline owner;
    const bool* isOpen = nullptr;
};

std::map<Screen, Watched> watched;

} // namespace

void Watch(Screen screen, const Tracked* owner, const bool& isOpen) {
    watched[screen] = {owner->lifeline(), &isOpen};
}

bool IsOpen(Screen screen) {
    const Watched& entry = watched[screen];
    // A screen not watched has an empty owner, which keeps the null flag from being read.
    return entry.owner && *entry.isOpen;
}

bool AnyOpen(std::initializer_list<Screen> screens) {
    return std::ranges::any_of(screens, IsOpen);
}

} // namespace Velmor::Tarrowind::OpenScreens
