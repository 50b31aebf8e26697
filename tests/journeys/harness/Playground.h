#pragma once

#include "game/common/Language.h"
#include "journeys/harness/Game.h"
#include "server/LocalServer.h"

namespace Testing {

/// The game and its local server in one process, joined by a real socket and on one simulated clock.
class Playground {
    std::shared_ptr<Engine::Clock> _clock = Driver::MakeClock();

public:
    using Start = Velmor::Tarrowind::Server::Start;
    using LanguageID = Velmor::Tarrowind::LanguageID;

    Playground();

    /// Launches as a player who is past the intro and every tutorial, and returns with the base in view.
    void Play(Start start, LanguageID language = LanguageID::english);
    /// The same without turning a frame, so that the test can still change settings and script the server. From the
    /// framework's scene, the ads come into the game too.
    void Prepare(Start start, LanguageID language = LanguageID::english,
                 int firstScene = Velmor::Tarrowind::SceneIndex::start);

    Velmor::Tarrowind::Server::LocalServer server;
    Game game;
};

} // namespace Testing
