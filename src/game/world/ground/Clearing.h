#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The ground of the grid on its object. The `Terrain` draws it, and the `Woods` keep clear of it.
class Clearing final : public Component {
public:
    /// Repeats from the grid's origin.
    const Sprite* tile = nullptr;
    /// Hide the borders along x and along y.
    const Sprite* vergeX = nullptr;
    const Sprite* vergeY = nullptr;
    /// What grows close around it, in place of the usual.
    std::vector<const Sprite*> fringe;

    /// In cells of the home grid.
    Rect cells() const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
};

} // namespace Velmor::Tarrowind
