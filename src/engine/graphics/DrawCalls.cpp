/*
 * Regroups the triangles of a draw list into fewer calls without changing what overlaps what.
 * `Merge` walks the batches in drawing order, and `Add` puts each triangle into the earliest
 * matching call that does not come before anything already drawn in its tiles.
 */
#include "engine/graphics/DrawCalls.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int tileSize = 8;

bool DrawAlike(const DrawList::Batch& a, const DrawList::Batch& b) {
    return a.texture == b.texture && a.level == b.level && a.grey == b.grey && a.clip == b.clip;
}

} // namespace

std::span<const DrawCalls::Call> DrawCalls::Merge(const DrawList& list, Vec2i screenSize) {
    _used = 0;
    // The extra tile takes in the right and bottom edges and any partial tile there.
    _tiles = screenSize / tileSize + 1;
    _topmost.assign(static_cast<size_t>(_tiles.x * _tiles.y), 0);

    const auto batches = list.batches();
    const auto indices = list.indices();
    for (size_t b = 0; b < batches.size(); ++b) {
        const auto vertices = list.vertices().subspan(batches[b].firstVertex);
        const size_t end = b + 1 < batches.size() ? batches[b + 1].firstIndex : indices.size();
        // Indices count from the first vertex of their batch, and a batch ends where the next one
        // starts.
        for (size_t i = batches[b].firstIndex; i < end; i += 3)
            Add(batches[b], {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
    }
    return std::span(_calls).first(_used);
}

void DrawCalls::Add(const DrawList::Batch& batch, const std::array<DrawList::Vertex, 3>& triangle) {
    const auto& [a, b, c] = triangle;
    const Vec2 low = glm::min(a.position, glm::min(b.position, c.position));
    const Vec2 high = glm::max(a.position, glm::max(b.position, c.position));
    const Rect box = Rect{low, high}.Intersection(batch.clip);
    // Written as a negation so that NaN coordinates are dropped too.
    if (!(box.min.x < box.max.x && box.min.y < box.max.y))
        return;
    const Vec2i first = glm::clamp(Vec2i(box.min) / tileSize, Vec2i(0), _tiles - 1);
    const Vec2i last = glm::clamp(Vec2i(box.max) / tileSize, Vec2i(0), _tiles - 1);
    const auto row = [&](int y) { return std::span(_topmost).subspan(y * _tiles.x + first.x, last.x - first.x + 1); };

    uint32_t call = 0;
    for (int y = first.y; y <= last.y; ++y)
        call = std::max(call, std::ranges::max(row(y)));
    // The search starts at the topmost call under the box, since an earlier one would put the
    // triangle beneath it. If call 0 has texture A and call 1 has B, another A triangle joins call
    // 0 where only that was drawn, but opens call 2 where it touches B.
    while (call < _used && !DrawAlike(*_calls[call].batch, batch))
        ++call;

    if (call == _used) {
        // Grows only when no spare call is left; a reused one keeps its vertex memory.
        _calls.resize(std::max(_calls.size(), ++_used));
        _calls[call].batch = &batch;
        _calls[call].vertices.clear();
    }
    _calls[call].vertices.insert(_calls[call].vertices.end(), triangle.begin(), triangle.end());
    for (int y = first.y; y <= last.y; ++y)
        std::ranges::fill(row(y), call);
}

} // namespace Engine
