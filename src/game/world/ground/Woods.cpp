#include "game/world/ground/Woods.h"

#include "engine/scene/Fields.h"
#include "engine/world/SpriteRenderer.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/ground/Clearing.h"
#include "game/world/ground/Terrain.h"

#include <random>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(Woods);

namespace {

// The land is divided into plots with one plant at most. Lengths are in cells.
constexpr float plotSize = 2.6f;
constexpr int plotsEachWay = 45;
/// Troops are deployed this close to a clearing.
constexpr float bareWidth = 2.5f;
constexpr float fringeWidth = 6;
constexpr float meadowWidth = 7;
/// How far up the screen, along both axes, a tree hides the ground.
constexpr float crownReach = 3.5f;
/// In world units: the most that a plant reaches from its foot.
constexpr float largestPlant = 14;

float DistanceTo(const Rect& cells, Vec2 cell) {
    const Vec2 outside = glm::max(cells.min - cell, cell - cells.max);
    return std::max(outside.x, outside.y);
}

/// Rolls between -1 and 1 across the land, and so makes the forest's edge wander and leaves glades in it.
float Lushness(Vec2 cell) {
    return std::sin(cell.x * 0.21f + 2 * std::sin(cell.y * 0.13f)) *
           std::cos(cell.y * 0.17f + std::sin(cell.x * 0.11f));
}

} // namespace

void Woods::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add(FIELDS(_undergrowth, _trees, _groves));
}

void Woods::Start() {
    Terrain::instance()->changed.Subscribe(this, &Woods::Grow);
    Grow();
}

void Woods::Grow() {
    const auto [right, left, up, down] = BuildGrid::instanse()->cameraBounds;
    const Rect land{-Vec2(left, down) - largestPlant, Vec2(right, up) + largestPlant};
    _plants.clear();
    for (int x = -plotsEachWay; x <= plotsEachWay; ++x)
        for (int y = -plotsEachWay; y <= plotsEachWay; ++y)
            if (const auto plant = PlantAt({x, y}); plant && land.Contains(plant->position))
                _plants.push_back(*plant);
    std::ranges::sort(_plants, std::greater(), [](const Plant& plant) { return plant.position.y; });
}

std::optional<Woods::Plant> Woods::PlantAt(Vec2i plot) const {
    std::minstd_rand dice(static_cast<uint32_t>(plot.x) * 73856093u ^ static_cast<uint32_t>(plot.y) * 19349663u);
    dice.discard(2);
    const auto roll = [&] { return static_cast<float>(dice() % 1000) / 1000; };
    const Vec2 cell = (Vec2(plot) + 0.8f * Vec2{roll(), roll()}) * plotSize;
    const auto one = [&](const std::vector<const Sprite*>& kinds, float chance) -> std::optional<Plant> {
        if (kinds.empty() || roll() >= chance)
            return std::nullopt;
        return Plant{kinds[dice() % kinds.size()], BuildGrid::instanse()->CellToWorld(cell), 0.85f + 0.25f * roll()};
    };

    const Clearing* nearest = nullptr;
    float foot = std::numeric_limits<float>::max();
    float crown = foot;
    for (const Ref<Clearing>& clearing : Terrain::instance()->clearings()) {
        const Rect cells = clearing->cells();
        if (DistanceTo(cells, cell) < foot) {
            foot = DistanceTo(cells, cell);
            nearest = clearing.get();
        }
        crown = std::min({crown, foot, DistanceTo(cells, cell + crownReach)});
    }

    if (foot < bareWidth)
        return std::nullopt;
    if (crown < 1)
        return one(_undergrowth, 0.45f);
    if (foot < fringeWidth && !nearest->fringe.empty())
        return one(nearest->fringe, 0.7f);
    const float lushness = Lushness(cell);
    if (crown < meadowWidth - 2 * lushness || lushness < -0.55f)
        return roll() < 0.5f ? one(_undergrowth, 0.7f) : one(_trees, 0.7f);
    // A grove covers four plots.
    return plot.x % 2 == 0 && plot.y % 2 == 0 ? one(_groves, 1) : one(_trees, 0.2f);
}

void Woods::Draw(DrawList& list, const Affine& toScreen) const {
    for (const Plant& plant : _plants)
        DrawSprite(list, *plant.sprite, toScreen * Affine{{plant.scale, 0}, {0, plant.scale}, plant.position});
}

} // namespace Velmor::Tarrowind
