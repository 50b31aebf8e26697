#pragma once

#include "engine/world/Drawable.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class Clearing;

/// The ground, as far as the eye can see. It is cut along the borders of the clearings, so that every pixel is
/// painted once.
class Terrain final : public Drawable {
public:
    static Ref<Terrain> instance() { return _instance; }

    Event<> changed;

    const std::vector<Ref<Clearing>>& clearings() const { return _clearings; }
    void Add(Ref<Clearing> clearing);

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Affine& toScreen) const override;

private:
    /// A rectangle of cells with one kind of ground.
    struct Patch {
        std::vector<Vec2> corners;
        const Sprite* tile;
        Vec2 origin;
    };
    struct Verge {
        const Sprite* sprite;
        Vec2 position;
    };

    void OnLoaded() override { _instance = this; }

    void CutPatches();
    void AddVerges(const Clearing& clearing);

    static inline Ref<Terrain> _instance;

    const Sprite* _wild = nullptr;
    std::vector<Ref<Clearing>> _clearings;
    std::vector<Patch> _patches;
    std::vector<Verge> _verges;
};

} // namespace Velmor::Tarrowind
