#pragma once

#include "engine/core/Math.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Texture;

struct Paint {
    Color color;
    /// 0 keeps the texture's colours, 1 draws it grey.
    float grey = 0;
    /// Adds light in place of covering what is below.
    bool additive = false;
};

/// A frame as triangles in screen pixels (y down), batched by texture and clip rectangle.
class DrawList {
public:
    struct Corner {
        Vec2 position;
        /// In the texture's pixels.
        Vec2 texel{0};
        /// Multiplies the paint's colour.
        Color color;
    };

    struct Vertex {
        Vec2 position;
        std::array<uint8_t, 4> color;
        Vec2 uv;
    };

    struct Batch {
        /// Null draws plain colour.
        std::shared_ptr<Texture> texture;
        int level;
        bool grey;
        Rect clip;
        size_t firstVertex;
        size_t firstIndex;
    };

    void Reset(Vec2 screenSize);

    /// Draws the part `source` of the texture (in its pixels) over `box`, mapped to the screen by `transform`.
    /// `box.min` gets `source.min`, so swapping a box's sides mirrors the picture. What is off screen is dropped.
    void Draw(const std::shared_ptr<Texture>& texture, const Rect& source, const Affine& transform, const Rect& box,
              const Paint& paint = {});
    void Fill(const Affine& transform, const Rect& box, Color color);
    /// A fan of triangles around the first corner, for gradients and radial fills.
    void DrawFan(const std::shared_ptr<Texture>& texture, std::span<const Corner> corners, const Paint& paint = {});

    /// Clips to `rect` within the present clip, until the matching `PopClip`.
    void PushClip(const Rect& rect);
    void PopClip();
    const Rect& clip() const { return _clips.back(); }

    Color background = Colors::black;

    std::span<const Vertex> vertices() const { return _vertices; }
    /// Each counts from its batch's first vertex.
    std::span<const int> indices() const { return _indices; }
    std::span<const Batch> batches() const { return _batches; }

private:
    void Submit(const std::shared_ptr<Texture>& texture, int level, std::span<const Corner> corners,
                const Paint& paint);
    void Append(const std::shared_ptr<Texture>& texture, int level, bool grey, std::span<const Corner> corners,
                Color tint, bool additive);

    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
    std::vector<Rect> _clips{Rect{}};
};

} // namespace Engine
