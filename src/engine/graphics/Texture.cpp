#include "engine/graphics/Texture.h"

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

namespace Engine {
namespace {

std::vector<Bitmap> PaintLevels(const std::function<Bitmap()>& paint, int count) {
    std::vector<Bitmap> levels;
    levels.push_back(paint());
    while (std::ssize(levels) < count)
        levels.push_back(levels.back().Halved());
    return levels;
}

} // namespace

Texture::Texture(Vec2i size, std::function<Bitmap()> paint, int levels)
    : _size(size), _paint(std::move(paint)), _levels(levels) {}

std::shared_ptr<Texture> Texture::FromPng(const std::filesystem::path& file) {
    // Every level has to halve exactly, or the smaller copies would drift against the sprites' rectangles.
    constexpr int step = 1 << (atlasLevels - 1);
    const Vec2i size = (Bitmap::PngSize(file) + step - 1) / step * step;
    return std::make_shared<Texture>(
        size, [file, size] { return Bitmap::LoadPng(file).Padded(size); }, atlasLevels);
}

void Texture::Prefetch() {
    if (_taken || _prefetched.valid())
        return;
    static boost::asio::thread_pool decoders(3);
    std::packaged_task<std::vector<Bitmap>()> decode(
        [paint = _paint, count = _levels] { return PaintLevels(paint, count); });
    _prefetched = decode.get_future();
    boost::asio::post(decoders, [decode = std::move(decode)]() mutable { decode(); });
}

std::vector<Bitmap> Texture::TakePixels() {
    _taken = true;
    return _prefetched.valid() ? _prefetched.get() : PaintLevels(_paint, _levels);
}

} // namespace Engine
