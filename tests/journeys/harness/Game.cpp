/*
 * Runs the app against the local server on a shared simulated clock. Before a frame turns, real
 * time passes until the sockets have delivered what both sides sent, so results do not depend on
 * thread timing. Launching, restarting and syncing are built from that by turning frames until a
 * condition holds.
 */
#include "journeys/harness/Game.h"

#include "app/App.h"
#include "engine/core/Random.h"
#include "game/common/Player.h"
#include "journeys/harness/FaultyLine.h"
#include "net/Client.h"
#include "platform/Host.h"
#include "server/LocalServer.h"

#include <thread>

namespace Testing {

using namespace Velmor::Tarrowind;

namespace {

/// Lets real time pass, and no frames.
void AwaitSockets(const std::function<bool()>& condition) {
    // Measured in real time, because the simulated clock stands still here and could not end the
    // wait.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("The sockets never came to rest");
        std::this_thread::sleep_for(20us);
    }
}

} // namespace

Game::Game(std::shared_ptr<Clock> clock, Server::LocalServer& server)
    : Driver(clock), _sharedClock(std::move(clock)), _server(server) {}

Game::~Game() = default;

void Game::Launch(int firstScene) {
    Quit();
    _app = std::make_unique<App>(App::Options{.profile = profile(),
                                              .server = Net::Settings{.port = _line ? _line->port() : _server.port()},
                                              .firstScene = firstScene,
                                              .headless = true,
                                              .clock = _sharedClock});
    Random::Seed(1);
}

void Game::Quit() {
    _app.reset();
    // Lets the server handle the closed connection now, before another launch connects.
    _server.Poll();
}

void Game::Restart() {
    Launch();
    WaitUntilLoaded();
}

void Game::WaitUntilLoaded() {
    RunUntil([] { return Player::instanse() && Player::instanse()->isGameLoaded(); }, 30s);
    RunUntil([this] { return !Shown("Main/LoadingScreen"); });
}

void Game::WaitUntilDisconnected() {
    AwaitSockets([] { return Net::Client::existing()->connection()->traffic().ended; });
}

void Game::Sync() {
    // An answer that is already under way may be older than the change.
    const auto asked = Time::Now();
    // With a request made at 10.0, one sent at 9.9 does not count. It rushes until one leaves at,
    // say, 10.02, then waits for an update later than that.
    RunUntil([asked] {
        Player& player = *Player::instanse();
        if (player.lastUpdateSent < asked)
            player.RushSyncRequest();
        return asked < player.lastUpdateSent && player.lastUpdateSent < player.lastUpdate;
    });
}

void Game::ConnectTo(uint16_t port) {
    Net::Settings::Override(Net::Settings{.port = port});
}

Platform::HeadlessDesktop& Game::desktop() const {
    return Platform::Host::Current().headlessDesktop();
}

void Game::BeforeFrame() {
    AwaitSockets([this] {
        _server.Poll();
        return _line ? _line->Carry() : SocketsAreSettled();
    });
}

bool Game::SocketsAreSettled() const {
    const auto client = Net::Client::existing();
    // The server's counts say nothing about a connection to another port, so waiting on them would
    // run into the time limit.
    if (!client || !client->connection() || client->settings.port != _server.port())
        return true;
    const auto here = client->connection()->traffic();
    const auto there = _server.traffic();
    return here.ended || (!there.ended && there.received == here.sent && here.received == there.sent);
}

} // namespace Testing
