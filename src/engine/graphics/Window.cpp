/*
 * Draws frames through SDL's renderer and keeps the textures they need on the graphics card, one
 * copy for each level and for colour or grey. A frame drops the copies of textures that are gone,
 * draws its merged calls, uploading what they lack on the way, and then trims the copies to the
 * budget. The frame counter ties this together: a copy stamped with the present frame is not
 * trimmed. Presenting is a separate step, so that a picture can be read back before it.
 */
#include "engine/graphics/Window.h"

#include "engine/core/Assets.h"
#include "engine/core/Guard.h"
#include "engine/graphics/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr Vec2i smallestWindow{640, 400};

[[noreturn]] void Fail(std::string_view reason) {
    throw std::runtime_error("Cannot open a window: " + std::string(reason));
}

/// Software OpenGL allocates and frees megabytes in every frame. Were they handed back to the system each time,
/// faulting them in again would take several times as long as the drawing.
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    // Blocks below 16 MiB now come from the heap, where the trim threshold holds them; a block
    // mapped on its own goes back to the system as soon as it is freed.
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    // Or else each decoding thread would keep a heap of its own.
    mallopt(M_ARENA_MAX, 1);
}

// Colours are taken as already multiplied by their alpha: the result is source + below * (1 -
// alpha). A source with alpha 0 but some colour therefore adds light, and one with alpha 1 covers
// what is below.
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

} // namespace

// The hints come before SDL's video starts, because the choice of driver and the signal handlers
// are settled while it does.
Window::Video::Video(bool offScreen) {
    KeepFreedMemory();
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Otherwise a touch would arrive a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (offScreen) {
        // The override priority wins even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        Fail("there is no display");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail(SDL_GetError());
    // SDL falls back on drawing off screen, which would leave the player looking at nothing.
    if (!offScreen && SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_getenv("SDL_VIDEODRIVER")) {
        // A constructor that throws gets no destructor call, so the video has to be shut down
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("the display does not answer");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The members are built in the order of their declaration: video, window, renderer. Without a
// window no renderer is tried, so SDL's error still tells why the window failed. If the body
// throws, the members already built are released in reverse.
Window::Window(const std::string& title, Vec2i size, bool offScreen)
    : _video(offScreen),
      _window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
              SDL_DestroyWindow),
      _renderer(_window ? SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                        : nullptr,
                SDL_DestroyRenderer),
      _offScreen(offScreen) {
    if (!_renderer || SDL_SetRenderDrawBlendMode(_renderer.get(), PremultipliedBlending()) != 0)
        Fail(SDL_GetError());
    if (offScreen)
        return;

    SDL_SetWindowMinimumSize(_window.get(), smallestWindow.x, smallestWindow.y);
    // SDL turns text input on by itself on desktops; from here on it has to be asked for.
    SDL_StopTextInput();
    // Without a readable icon the window just goes without one. SDL copies the surface, so it may
    // be freed right after.
    if (const Owned<SDL_Surface> icon{IMG_Load(Assets::Path("icon.png").c_str()), SDL_FreeSurface})
        SDL_SetWindowIcon(_window.get(), icon.get());
}

// Members go in reverse order, so the textures are destroyed before their renderer, and that
// before the window and the video.
Window::~Window() = default;

Vec2i Window::size() const {
    Vec2i size;
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    return glm::max(size, Vec2i(1));
}

// A window 800 units wide with an output of 1600 pixels gives 2.
float Window::pixelDensity() const {
    int width = 0;
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    return static_cast<float>(size().x) / static_cast<float>(std::max(width, 1));
}

void Window::Preload(Texture& atlas) {
    // Any colour level already uploaded will do, as the search falls back on the others.
    if (!Nearest({&atlas, 0, false}))
        atlas.Prefetch(1);
}

Window::Upload* Window::Nearest(Variant wanted) {
    auto match = _uploads.find(wanted);
    // Counts up from 0, the largest level. With levels 1 and 2 uploaded, a wish for 0 gets 1.
    for (int level = 0; match == _uploads.end() && level < wanted.texture->levels(); ++level)
        match = _uploads.find({wanted.texture, level, wanted.grey});
    return match == _uploads.end() ? nullptr : &match->second;
}

// Answers the copy to draw with, which may be of another level than the batch asks for. A finished
// prefetch is collected first; an unfinished one is waited for only when nothing can stand in.
// After a preload from level 1, a batch that wants level 0 on the desktop is drawn with level 1
// while a prefetch from 0 runs.
SDL_Texture* Window::Uploaded(const DrawList::Batch& batch) {
    Texture& source = *batch.texture;
    const Variant wanted{&source, batch.level, batch.grey};
    if (!_uploads.contains(wanted) && source.prefetching() && (source.prefetched() || !Nearest(wanted)))
        UploadLevels(batch, [&] { return source.TakePrefetched(); });

    if (!_uploads.contains(wanted)) {
        // A player would rather see a softer picture for a moment than a stall; a screenshot has time.
        if (Nearest(wanted) && !_offScreen)
            source.Prefetch(batch.level);
        else
            UploadLevels(batch, [&] { return source.Paint(batch.level); });
    }
    // Cannot be null: an upload stores at least the last level, even if painting failed.
    Upload& upload = *Nearest(wanted);
    upload.lastUsed = _frame;
    return upload.texture.get();
}

void Window::UploadLevels(const DrawList::Batch& batch, const std::function<std::vector<Bitmap>()>& paint) {
    // A picture that cannot be read is reported, and stays invisible.
    std::vector<Bitmap> bitmaps(batch.texture->levels(), Bitmap(Vec2i(1)));
    // If painting throws, the assignment does not happen and the single pixels above are uploaded
    // instead.
    Guard(typeid(Texture), [&] { bitmaps = paint(); });
    for (int level = 0; level < std::ssize(bitmaps); ++level) {
        const Variant variant{batch.texture.get(), level, batch.grey};
        if (_uploads.contains(variant) || (bitmaps[level].pixels.empty() && level + 1 < std::ssize(bitmaps)))
            continue;
        const Bitmap bitmap = batch.grey ? bitmaps[level].Greyed() : std::move(bitmaps[level]);
        SDL_Texture* texture = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                 bitmap.size.x, bitmap.size.y);
        SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.size.x * 4);
        SDL_SetTextureBlendMode(texture, PremultipliedBlending());
        const size_t bytes = std::span(bitmap.pixels).size_bytes();
        _uploads.emplace(variant, Upload{batch.texture, {texture, SDL_DestroyTexture}, bytes, _frame});
    }
    if (bitmaps.size() > 1)
        _lastAtlasUpload = _frame;
}

size_t Window::textureBytes() const {
    size_t total = 0;
    for (const auto& [variant, upload] : _uploads)
        total += upload.bytes;
    return total;
}

void Window::TrimUploads() {
    const auto worth = [this](const auto& entry) {
        // Sorts by use in this frame, then level, then age: level 0 last drawn in frame 9 goes
        // before level 1 last drawn in frame 3.
        return std::tuple(entry.second.lastUsed == _frame, entry.first.level, entry.second.lastUsed);
    };
    for (size_t total = textureBytes(); total > textureBudget;) {
        const auto oldest = std::ranges::min_element(_uploads, {}, worth);
        // Copies used in this frame sort last, so once one is the least, no other is left to drop.
        if (oldest->second.lastUsed == _frame)
            return;
        total -= oldest->second.bytes;
        _uploads.erase(oldest);
    }
}

void Window::Render(const DrawList& list) {
    // The keys are bare addresses, which a later texture might come to share, so stale copies go
    // before anything is looked up.
    std::erase_if(_uploads, [](const auto& upload) { return upload.second.source.expired(); });
    ++_frame;

    SDL_Renderer* renderer = _renderer.get();
    // Adding a half rounds to the nearest step: 0.5 becomes 128.
    const auto channel = [](float value) { return static_cast<Uint8>(Saturate(value) * 255 + 0.5f); };
    const Color& background = list.background;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, channel(background.r), channel(background.g), channel(background.b), 255);
    SDL_RenderClear(renderer);

    for (const DrawCalls::Call& call : _calls.Merge(list, size())) {
        const DrawList::Batch& batch = *call.batch;
        SDL_Texture* texture = batch.texture ? Uploaded(batch) : nullptr;
        // With a null texture SDL would fill the triangles with plain colour.
        if (batch.texture && !texture)
            continue;
        // Rounds the edges rather than the size, so clips that touch still do: 10.4 to 20.6
        // becomes 10 to 21, and a neighbour from 20.6 starts at 21.
        const Vec2i low = glm::round(batch.clip.min);
        const Vec2i high = glm::round(batch.clip.max);
        const SDL_Rect clip{low.x, low.y, high.x - low.x, high.y - low.y};
        SDL_RenderSetClipRect(renderer, &clip);

        constexpr int stride = sizeof(DrawList::Vertex);
        const DrawList::Vertex& first = call.vertices.front();
        // Position, colour and uv are read from the same array, one vertex apart. Without indices,
        // every three vertices make a triangle.
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, stride,
                              reinterpret_cast<const SDL_Color*>(first.color.data()), stride, &first.uv.x, stride,
                              static_cast<int>(call.vertices.size()), nullptr, 0, 0);
    }
    TrimUploads();

    // Decoding leaves far more freed memory behind than drawing will take up again.
    constexpr uint64_t settlingFrames = 20;
    // Equality makes this happen once, and a newer upload puts it off: uploads in frames 100 and
    // 110 lead to a trim in frame 130.
    if (_frame == _lastAtlasUpload + settlingFrames)
        malloc_trim(0);
}

void Window::Present() {
    SDL_RenderPresent(_renderer.get());
}

// Call it after `Render` and before `Present`, as SDL leaves the back buffer's content undefined
// once it is presented.
Bitmap Window::ReadPixels() const {
    Bitmap picture(size());
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(),
                             picture.size.x * 4) != 0)
        throw std::runtime_error(SDL_GetError());
    return picture;
}

} // namespace Engine
