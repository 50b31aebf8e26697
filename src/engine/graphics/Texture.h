#pragma once

#include "engine/graphics/Bitmap.h"

#include <functional>
#include <future>

namespace Engine {

/// A picture to draw with. Its pixels are made only when a window first draws it, so headless frames cost none.
class Texture {
public:
    /// How many ever smaller copies, the picture itself included, keep an atlas smooth when zoomed out.
    static constexpr int atlasLevels = 3;

    /// `paint` must answer a bitmap of exactly `size`, and may be called more than once.
    Texture(Vec2i size, std::function<Bitmap()> paint, int levels = 1);
    static std::shared_ptr<Texture> FromPng(const std::filesystem::path& file);

    Vec2i size() const { return _size; }
    int levels() const { return _levels; }

    /// The picture by level. The levels larger than `finestLevel` are left empty.
    std::vector<Bitmap> Paint(int finestLevel) const;

    /// Starts painting on another thread, unless that is under way. Only for textures whose `paint` may run there.
    void Prefetch(int finestLevel);
    bool prefetching() const { return _prefetched.valid(); }
    bool prefetched() const;
    /// Waits for what `Prefetch` began.
    std::vector<Bitmap> TakePrefetched() { return _prefetched.get(); }

    /// How opaque the picture is at a pixel, from 0 to 1, and 0 outside it. The first call paints the picture, of which
    /// only this is kept, so that a headless run that asks what a tap is on pays only for the pictures it asks about.
    float OpacityAt(Vec2i pixel) const;

private:
    Vec2i _size;
    std::function<Bitmap()> _paint;
    int _levels;
    std::future<std::vector<Bitmap>> _prefetched;
    mutable std::vector<uint8_t> _opacity;
};

} // namespace Engine
