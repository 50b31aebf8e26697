#pragma once

#include "engine/graphics/DrawList.h"

namespace Engine {

/// The same picture as a `DrawList`, in fewer calls. A world sorted from back to front changes texture with almost
/// every sprite, and a software renderer pays dearly for each change; so a triangle joins an earlier call of its kind
/// wherever nothing drawn in between lies under it.
class DrawCalls {
public:
    struct Call {
        /// Its texture and clip rectangle.
        const DrawList::Batch* batch = nullptr;
        /// Three to a triangle.
        std::vector<DrawList::Vertex> vertices;
    };

    /// Valid while the list stays as it is, and until the next call.
    std::span<const Call> Merge(const DrawList& list, Vec2i screenSize);

private:
    void Add(const DrawList::Batch& batch, const std::array<DrawList::Vertex, 3>& triangle);

    /// Those from `_used` on are kept for their memory.
    std::vector<Call> _calls;
    size_t _used = 0;
    /// For each tile of the screen, the last call that draws there.
    std::vector<uint32_t> _topmost;
    Vec2i _tiles{0};
};

} // namespace Engine
