#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <vector>

namespace Engine {

/// Pixels in memory: rows from the top, each pixel 0xAARRGGBB with premultiplied alpha.
struct Bitmap {
    Vec2i size{0};
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    explicit Bitmap(Vec2i size) : size(size), pixels(static_cast<size_t>(size.x) * size.y) {}

    /// Both throw `LoadError`.
    static Bitmap LoadPng(const std::filesystem::path& file);
    static Vec2i PngSize(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

    /// Grown to the right and downwards with transparent pixels.
    Bitmap Padded(Vec2i newSize) const;
    Bitmap Halved() const;
    Bitmap Greyed() const;
};

} // namespace Engine
