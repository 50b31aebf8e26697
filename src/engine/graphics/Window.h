#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DrawCalls.h"

#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

/// A window on the desktop, or one off screen for pictures, and the copies of the textures drawn in it.
class Window {
public:
    /// Throws `std::runtime_error` when it cannot be opened.
    Window(const std::string& title, Vec2i size, bool offScreen);
    ~Window();

    /// Whether the running game has a window on the desktop.
    static bool visible();

    /// In pixels.
    Vec2i size() const;
    /// How many pixels a unit of the desktop's coordinates has.
    float pixelDensity() const;

    void Render(const DrawList& list);
    void Present();
    Bitmap ReadPixels() const;

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    struct Upload {
        std::weak_ptr<Texture> source;
        /// By level; each list is made on first use.
        std::vector<Owned<SDL_Texture>> colored;
        std::vector<Owned<SDL_Texture>> grey;
        size_t bytes = 0;
        uint64_t lastDrawn = 0;
    };

    /// Keeps SDL's video up for as long as the members after it live.
    struct Video {
        explicit Video(bool offScreen);
        ~Video();
    };

    SDL_Texture* Uploaded(const DrawList::Batch& batch);
    /// Drops the copies of textures that are gone, and then those drawn longest ago until the rest fit the budget.
    void TrimUploads();

    Video _video;
    Owned<SDL_Window> _window;
    Owned<SDL_Renderer> _renderer;
    std::unordered_map<const Texture*, Upload> _uploads;
    DrawCalls _calls;
    uint64_t _frame = 0;
};

} // namespace Engine
