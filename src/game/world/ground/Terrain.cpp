/*
 * Draws the ground as tiled patches with sprites over the seams. Each `Add` places verge sprites
 * along the new clearing's borders, then cuts the whole plane anew into rectangles that belong
 * either to one clearing's tile or to the wild. `Draw` clips each patch to the view and then to
 * every tile box that it touches, and sends the pieces as fans. Patches and tile boxes are kept in
 * world space; only the final corners are turned to the screen.
 */
#include "game/world/ground/Terrain.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/world/SpriteRenderer.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/ground/Clearing.h"

#include <set>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(Terrain);

namespace {

/// In cells from the origin: far beyond anything that the camera reaches.
constexpr float horizon = 400;
constexpr float vergeCells = 5;

using Polygon = std::vector<Vec2>;

/// Keeps what lies on one side of a line along an axis: above `limit` for a positive `side`.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float here = (from[axis] - limit) * side;
        const float there = (to[axis] - limit) * side;
        // A corner exactly on the line is kept here. The product below is then 0, so it is not
        // added a second time as a crossing.
        if (here >= 0)
            kept.push_back(from);
        if (here * there < 0) {
            // The distances give the crossing's share of the edge: 3 inside and 1 outside put it
            // at 3 / 4. Setting the axis to `limit` afterwards removes the rounding of the mix.
            kept.push_back(glm::mix(from, to, here / (here - there)));
            kept.back()[axis] = limit;
        }
    }
    return kept;
}

// One cut for each side of the box. An empty polygon passes through as empty.
Polygon Clip(Polygon polygon, const Rect& box) {
    for (int axis : {0, 1})
        polygon = Cut(Cut(polygon, axis, box.min[axis], 1), axis, box.max[axis], -1);
    return polygon;
}

void DrawTile(DrawList& list, const Affine& toScreen, Polygon polygon, const Sprite& tile, const Rect& box) {
    if (polygon.size() < 3)
        return;
    // The first edge decides how finely the texture is sampled, so it must not be a sliver.
    const auto longest = std::ranges::max_element(polygon, {}, [&](const Vec2& corner) {
        // The corner's address gives its index, so the projection must take a reference into
        // `polygon`, not a copy.
        return glm::distance(corner, polygon[(&corner - polygon.data() + 1) % polygon.size()]);
    });
    std::ranges::rotate(polygon, longest);

    std::vector<DrawList::Corner> corners;
    for (Vec2 corner : polygon) {
        // Rounding must not carry a corner off the texture: the renderer would drop the whole batch.
        const Vec2 share = glm::clamp(Vec2(corner.x - box.min.x, box.max.y - corner.y) / box.size(), 0.f, 1.f);
        // Keeps to the middles of the outer texels: across 64 texels the shares 0 and 1 become 0.5
        // and 63.5. The y share runs down from the top of the box.
        corners.push_back({toScreen * corner, share * (tile.rect.size() - 1.f) + 0.5f});
    }
    list.DrawFan(tile.texture, corners);
}

} // namespace

void Terrain::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add(FIELDS(_wild));
}

// The clearing must be in the list before the patches are cut, and listeners hear of it only once
// both are up to date.
void Terrain::Add(Ref<Clearing> clearing) {
    AddVerges(*clearing);
    _clearings.push_back(std::move(clearing));
    CutPatches();
    changed.Raise();
}

void Terrain::AddVerges(const Clearing& clearing) {
    const BuildGrid& home = *BuildGrid::instanse();
    const auto [first, last] = clearing.cells();
    // Starts half a step in, so each sprite sits in the middle of its stretch: a side from 0 to 40
    // gets eight, at 2.5, 7.5 and so on to 37.5.
    for (float x = first.x + vergeCells / 2; x < last.x; x += vergeCells)
        for (float y : {first.y, last.y})
            _verges.push_back({clearing.vergeX, home.CellToWorld({x, y})});
    for (float y = first.y + vergeCells / 2; y < last.y; y += vergeCells)
        for (float x : {first.x, last.x})
            _verges.push_back({clearing.vergeY, home.CellToWorld({x, y})});
}

void Terrain::CutPatches() {
    // Sets sort the cuts and drop equal ones, so clearings that share an edge make no empty patch.
    // One clearing inside the horizon gives four cuts an axis, and so nine patches.
    std::array<std::set<float>, 2> cuts{{{-horizon, horizon}, {-horizon, horizon}}};
    for (const Ref<Clearing>& clearing : _clearings)
        for (int axis : {0, 1})
            cuts[axis].insert({clearing->cells().min[axis], clearing->cells().max[axis]});

    const BuildGrid& home = *BuildGrid::instanse();
    _patches.clear();
    for (auto x = cuts[0].begin(); std::next(x) != cuts[0].end(); ++x) {
        for (auto y = cuts[1].begin(); std::next(y) != cuts[1].end(); ++y) {
            const Rect cells{{*x, *y}, {*std::next(x), *std::next(y)}};
            Patch& patch = _patches.emplace_back(Patch{{}, _wild, Vec2(0)});
            for (Vec2 corner : {cells.min, Vec2(cells.max.x, cells.min.y), cells.max, Vec2(cells.min.x, cells.max.y)})
                patch.corners.push_back(home.CellToWorld(corner));
            for (const Ref<Clearing>& clearing : _clearings) {
                // The centre speaks for the whole patch, as every clearing's edge is also a cut.
                // Where clearings overlap, the one added last wins.
                if (clearing->cells().Contains(cells.center())) {
                    patch.tile = clearing->tile;
                    patch.origin = clearing->object().position;
                }
            }
        }
    }
}

void Terrain::Draw(DrawList& list, const Affine& toScreen) const {
    const Rect view = toScreen.Inverse().Bounds(list.clip());
    for (const Patch& patch : _patches) {
        const Polygon visible = Clip(patch.corners, view);
        if (visible.empty())
            continue;
        Rect bounds{visible.front(), visible.front()};
        for (Vec2 corner : visible)
            bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};

        const Vec2 size = patch.tile->size();
        // Rounding down keeps negative positions right: with tiles 4 wide, -1 lies in tile -1,
        // where truncation would give 0.
        const Vec2i first = glm::floor((bounds.min - patch.origin) / size);
        const Vec2i last = glm::floor((bounds.max - patch.origin) / size);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Rect box{patch.origin + Vec2(x, y) * size, patch.origin + Vec2(x + 1, y + 1) * size};
                DrawTile(list, toScreen, Clip(visible, box), *patch.tile, box);
            }
        }
    }
    // Drawn after all patches, so that they cover the seams.
    for (const Verge& verge : _verges)
        DrawSprite(list, *verge.sprite, toScreen * Affine{.origin = verge.position});
}

} // namespace Velmor::Tarrowind
