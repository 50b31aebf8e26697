#pragma once

#include "game/common/Prelude.h"

namespace Engine {
class SortingGroup;
}

namespace Velmor::Tarrowind {

/// Gives a building its place in the drawing order. Its sprites sort as one, and by their `order` among themselves;
/// within a layer, what is lower on the screen is drawn in front.
class AdjustSortingLayer final : public Component {
public:
    /// A `lifted` building is being dragged, and passes over all others.
    void Adjust(int level, bool lifted);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    /// The levels at which the building is flat, and is drawn under those who walk on it.
    std::vector<int> _forceLayerOrderLevel;
    Ref<SortingGroup> _sortGroup;
};

} // namespace Velmor::Tarrowind
