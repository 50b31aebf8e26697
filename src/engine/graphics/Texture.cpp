/*
 * Makes a texture's pixels on demand by running its paint function, either in the calling thread
 * or on a small pool of decoders. Both ways go through the same routine, so they give the same
 * levels. Taking a prefetched result empties the future, after which another prefetch can start.
 */
#include "engine/graphics/Texture.h"

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

#include <algorithm>

namespace Engine {
namespace {

std::vector<Bitmap> PaintLevels(const std::function<Bitmap()>& paint, int finest, int count) {
    std::vector<Bitmap> levels;
    levels.push_back(paint());
    while (std::ssize(levels) < count)
        levels.push_back(levels.back().Halved());
    // The large levels are cleared last, since each smaller one is halved from the one before.
    // `finest` may be at most `count`, or this would write past the end.
    std::generate_n(levels.begin(), finest, [] { return Bitmap(); });
    return levels;
}

} // namespace

Texture::Texture(Vec2i size, std::function<Bitmap()> paint, int levels)
    : _size(size), _paint(std::move(paint)), _levels(levels) {}

std::shared_ptr<Texture> Texture::FromPng(const std::filesystem::path& file) {
    // Every level has to halve exactly, or the smaller copies would drift against the sprites' rectangles.
    constexpr int step = 1 << (atlasLevels - 1);
    // Rounds each side up to a multiple of 4: 1001 becomes 1004, which halves to 502 and then 251.
    const Vec2i size = (Bitmap::PngSize(file) + step - 1) / step * step;
    return std::make_shared<Texture>(
        size, [file, size] { return Bitmap::LoadPng(file).Padded(size); }, atlasLevels);
}

std::vector<Bitmap> Texture::Paint(int finestLevel) const {
    return PaintLevels(_paint, finestLevel, _levels);
}

void Texture::Prefetch(int finestLevel) {
    if (prefetching())
        return;
    static boost::asio::thread_pool decoders(3);
    // Binds copies, so the task does not need this texture to outlive it.
    std::packaged_task<std::vector<Bitmap>()> decode(std::bind(PaintLevels, _paint, finestLevel, _levels));
    _prefetched = decode.get_future();
    boost::asio::post(decoders, [decode = std::move(decode)]() mutable { decode(); });
}

float Texture::OpacityAt(Vec2i pixel) const {
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= _size.x || pixel.y >= _size.y)
        return 0;
    if (_opacity.empty()) {
        const Bitmap picture = _paint();
        _opacity.resize(picture.pixels.size());
        std::ranges::transform(picture.pixels, _opacity.begin(), [](uint32_t argb) { return argb >> 24; });
    }
    // Rows follow one another: in a picture 4 wide, pixel (1, 2) is entry 9.
    return _opacity[static_cast<size_t>(pixel.y) * _size.x + pixel.x] / 255.f;
}

bool Texture::prefetched() const {
    return prefetching() && _prefetched.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace Engine
