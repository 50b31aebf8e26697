#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The clouds over a locked area. Its children are the sprites, which sway.
class CloudCover final : public Component {
public:
    /// They drift apart and fade; then the cover hides.
    void Disperse();

private:
    void Start() override;
};

} // namespace Velmor::Tarrowind
