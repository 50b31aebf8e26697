/*
 * Loads, saves and transforms pictures held as 32-bit pixels. `LoadPng` brings any source format
 * to one layout and premultiplies it, and the other operations rely on that: averaging and greying
 * work on the colour channels without weighing them by alpha.
 */
#include "engine/graphics/Bitmap.h"

#include "engine/core/Assets.h"

#include <SDL_image.h>

#include <fstream>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Two channels of a pixel are worked on at once, each with a spare byte above it.
constexpr uint32_t evenChannels = 0x00FF00FF;

uint32_t Premultiplied(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    // Stretches 0..255 to 0..256, so that the shift by 8 leaves opaque pixels exact. With alpha
    // 128 the factor is 129, and a channel of 200 becomes 100. Red and blue share one
    // multiplication; green is done on its own.
    const uint32_t factor = alpha + (alpha >> 7);
    return alpha << 24 | ((pixel & evenChannels) * factor >> 8 & evenChannels) |
           ((pixel & 0xFF00) * factor >> 8 & 0xFF00);
}

uint32_t Average(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    const auto mean = [&](int shift) {
        const uint32_t sum = (a >> shift & evenChannels) + (b >> shift & evenChannels) + (c >> shift & evenChannels) +
                             (d >> shift & evenChannels);
        // Four bytes add up to at most 1020, which fits with the spare byte. Adding 2 to each
        // channel rounds to nearest: a sum of 43 gives 11. The mask clears bits that the shift
        // moved down from the channel above.
        return ((sum + 0x00020002) >> 2 & evenChannels) << shift;
    };
    return mean(0) | mean(8);
}

} // namespace

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG);
    const Surface stored(IMG_Load(file.c_str()), SDL_FreeSurface);
    const Surface image(stored ? SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr,
                        SDL_FreeSurface);
    // One check covers both steps, since a failed load makes the second surface null as well.
    if (!image)
        throw LoadError(file.string() + ": " + IMG_GetError());

    Bitmap bitmap({image->w, image->h});
    for (int y = 0; y < image->h; ++y) {
        // Rows of a surface may be padded, so the step from row to row is its pitch and not its
        // width.
        const auto* row = static_cast<const uint32_t*>(image->pixels) + y * (image->pitch / sizeof(uint32_t));
        std::transform(row, row + image->w, &bitmap.At(0, y), Premultiplied);
    }
    return bitmap;
}

Vec2i Bitmap::PngSize(const std::filesystem::path& file) {
    // A PNG begins with an 8-byte signature, then the length and type of its header chunk, 4 bytes
    // each; width and height follow in big-endian order. Nothing is decoded.
    constexpr int sizeOffset = 16;
    uint32_t size[2];
    if (!std::ifstream(file, std::ios::binary).seekg(sizeOffset).read(reinterpret_cast<char*>(size), sizeof size))
        throw LoadError("cannot read " + file.string());
    return Vec2i(SDL_SwapBE32(size[0]), SDL_SwapBE32(size[1]));
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels without copying them. Its format ignores the top byte, so the
    // picture is saved opaque, as if drawn on black.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), size.x, size.y, 32,
                                                             size.x * 4, SDL_PIXELFORMAT_RGB888),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(file.string() + ": " + IMG_GetError());
}

// `newSize` must be at least `size` in both directions, as whole rows are copied.
Bitmap Bitmap::Padded(Vec2i newSize) const {
    Bitmap padded(newSize);
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&pixels[static_cast<size_t>(y) * size.x], size.x, &padded.At(0, y));
    return padded;
}

Bitmap Bitmap::Halved() const {
    // An odd last row or column is dropped: 5 by 3 becomes 2 by 1.
    Bitmap half(size / 2);
    uint32_t* out = half.pixels.data();
    for (int y = 0; y < half.size.y; ++y) {
        const uint32_t* upper = &pixels[static_cast<size_t>(y) * 2 * size.x];
        const uint32_t* lower = upper + size.x;
        for (int x = 0; x < half.size.x * 2; x += 2)
            *out++ = Average(upper[x], upper[x + 1], lower[x], lower[x + 1]);
    }
    return half;
}

Bitmap Bitmap::Greyed() const {
    Bitmap grey = *this;
    for (uint32_t& pixel : grey.pixels) {
        // The weights add up to 256, so white stays 255. The result is no greater than the largest
        // channel, and so stays within alpha.
        const uint32_t luma = ((pixel >> 16 & 0xFF) * 77 + (pixel >> 8 & 0xFF) * 150 + (pixel & 0xFF) * 29) >> 8;
        pixel = (pixel & 0xFF000000) | luma * 0x010101;
    }
    return grey;
}

} // namespace Engine
