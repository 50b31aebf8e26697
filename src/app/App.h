#pragma once

#include "engine/Runtime.h"
#include "game/common/SceneIndex.h"
#include "net/Settings.h"

#include <optional>

namespace Platform {
class Host;
}

namespace Velmor::Tarrowind {

/// One run of the game: the platform, the engine on top of it, and the first scene.
class App final : public Engine::Tracked {
public:
    struct Options {
        /// Holds all of the player's files, in place of the usual folders. A headless run needs one.
        std::optional<std::filesystem::path> profile;
        /// In place of the address in the assets.
        std::optional<Tessaline::Client::Settings> server;
        int firstScene = SceneIndex::framework;
        Engine::Vec2i size{1280, 720};
        bool headless = false;
        std::shared_ptr<Engine::Clock> clock = std::make_shared<Engine::Clock>();
    };

    /// The first scene is there after the first frame. Throws, with a line for the player, when the game cannot start.
    explicit App(const Options& options);
    ~App() override;

    Engine::Runtime& runtime() { return _runtime; }

private:
    std::unique_ptr<Platform::Host> _host;
    Engine::Runtime _runtime;
};

} // namespace Velmor::Tarrowind
