#pragma once

#include "driver/Driver.h"
#include "game/common/SceneIndex.h"
#include "support/Folders.h"

namespace Platform {
class HeadlessDesktop;
}
namespace Velmor::Tarrowind {
class App;
}
namespace Velmor::Tarrowind::Server {
class LocalServer;
}

namespace Testing {

class FaultyLine;

/// The whole game, headless, in a profile of its own. Before each frame the server handles all that the game has sent
/// and the game receives all that the server has: so an answer always comes in the frame after its request.
class Game final : public Driver {
public:
    Game(std::shared_ptr<Engine::Clock> clock, Velmor::Tarrowind::Server::LocalServer& server);
    ~Game() override;

    /// Starts the program, after ending a run in progress. No frame has turned yet, so this is the moment to write
    /// settings and credentials.
    void Launch(int firstScene = Velmor::Tarrowind::SceneIndex::start);
    void Quit();
    /// Launches again with the same profile, and waits for the base.
    void Restart();

    /// Until a game scene has handled its first sync and taken its title picture away.
    void WaitUntilLoaded();
    /// In real time, until the socket thread has reported that a peer other than the server went away.
    void WaitUntilDisconnected();
    /// Has the game fetch the account now, as after a change that a test made on the server.
    void Sync();

    /// Has the next connection go to another port than the server's.
    void ConnectTo(uint16_t port);
    /// Has every later launch reach the server over this line.
    void DialThrough(std::shared_ptr<FaultyLine> line) { _line = std::move(line); }
    void Resize(Engine::Vec2i size) { Engine::Runtime::current().Resize(size); }

    const std::filesystem::path& profile() const { return _profile.path(); }
    /// What the game has asked of the desktop: addresses to open, vibrations, notifications.
    Platform::HeadlessDesktop& desktop() const;

    /// The server's turn. Public for benchmarks, which turn the frame themselves so as to time the game alone.
    void BeforeFrame() override;

private:
    bool SocketsAreSettled() const;

    std::shared_ptr<Engine::Clock> _sharedClock;
    Velmor::Tarrowind::Server::LocalServer& _server;
    std::shared_ptr<FaultyLine> _line;
    TempFolder _profile;
    std::unique_ptr<Velmor::Tarrowind::App> _app;
};

} // namespace Testing
