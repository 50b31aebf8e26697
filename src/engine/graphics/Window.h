#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DrawCalls.h"

#include <functional>
#include <map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

/// A window on the desktop, or one off screen for pictures, and the copies of the textures drawn in it.
class Window {
public:
    /// Exceeded only when a single frame draws more.
    static constexpr size_t textureBudget = 72 << 20;

    /// Throws `std::runtime_error` when it cannot be opened.
    Window(const std::string& title, Vec2i size, bool offScreen);
    ~Window();

    /// Whether the running game has a window on the desktop.
    static bool visible();

    /// In pixels.
    Vec2i size() const;
    /// How many pixels a unit of the desktop's coordinates has.
    float pixelDensity() const;

    /// Has the smaller levels of an atlas decoded in the background. They hold a quarter of its memory, and stand in
    /// for the full picture during the moment that this takes to decode.
    void Preload(Texture& atlas);

    void Render(const DrawList& list);
    void Present();
    Bitmap ReadPixels() const;
    /// What the graphics card holds for it.
    size_t textureBytes() const;

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    /// A texture at one level, in colour or in grey. Each is dropped on its own, since a view seldom needs two.
    struct Variant {
        const Texture* texture;
        int level;
        bool grey;

        auto operator<=>(const Variant&) const = default;
    };

    struct Upload {
        std::weak_ptr<Texture> source;
        Owned<SDL_Texture> texture;
        size_t bytes;
        /// The frame that made it or last drew it.
        uint64_t lastUsed;
    };

    /// Keeps SDL's video up for as long as the members after it live.
    struct Video {
        explicit Video(bool offScreen);
        ~Video();
    };

    SDL_Texture* Uploaded(const DrawList::Batch& batch);
    /// The level wanted, or else the largest one that is there; null without any.
    Upload* Nearest(Variant wanted);
    void UploadLevels(const DrawList::Batch& batch, const std::function<std::vector<Bitmap>()>& paint);
    /// Drops copies until the rest fit the budget: the largest level first, since a smaller can stand in for it, and
    /// of those the one used longest ago. None that this frame used.
    void TrimUploads();

    Video _video;
    Owned<SDL_Window> _window;
    Owned<SDL_Renderer> _renderer;
    std::map<Variant, Upload> _uploads;
    DrawCalls _calls;
    uint64_t _frame = 0;
    uint64_t _lastAtlasUpload = 0;
    bool _offScreen;
};

} // namespace Engine
