#pragma once

#include "engine/world/Drawable.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The trees, rocks and flowers around the clearings: a meadow close by, and forest further out. What stands where
/// follows from the place alone, so it is the same in every game.
class Woods final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Affine& toScreen) const override;

private:
    struct Plant {
        const Sprite* sprite;
        Vec2 position;
        float scale;
    };

    void Start() override;

    void Grow();
    std::optional<Plant> PlantAt(Vec2i plot) const;

    std::vector<const Sprite*> _undergrowth;
    std::vector<const Sprite*> _trees;
    std::vector<const Sprite*> _groves;
    /// From back to front.
    std::vector<Plant> _plants;
};

} // namespace Velmor::Tarrowind
