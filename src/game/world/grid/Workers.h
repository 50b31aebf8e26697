#pragma once

namespace Velmor::Tarrowind {

/// The builders of the base, as the last sync has them.
struct Workers {
    int all = 0;
    int busy = 0;

    bool anyFree() const { return busy < all; }
};

} // namespace Velmor::Tarrowind
