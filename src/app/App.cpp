/*
 * Brings up one run of the game: the host first, then the engine, then the server choice, shared
 * flags and language, and the first scene last, so that it finds them all in place.
 */
#include "app/App.h"

#include "data/SharedState.h"
#include "engine/scene/Scenes.h"
#include "game/common/Language.h"
#include "platform/Application.h"
#include "platform/Host.h"

namespace Velmor::Tarrowind {

using Platform::Host;

// A headless run without a profile throws here, from value(), before the engine is made.
App::App(const Options& options)
    : _host(options.headless ? Host::Headless(options.profile.value()) : Host::OnDesktop(options.profile)),
      _runtime({.assets = Platform::Application::AssetsFolder(),
                .buildOrder = {"Splash", "Game", "Start", "Intro"},
                .title = Platform::Application::productName,
                .size = options.size,
                .headless = options.headless,
                .clock = options.clock}) {
    Net::Settings::Override(options.server);
    Data::ResetSharedFlags();
    Language::Load();

    _runtime.frameEnded.Subscribe(this, [this] { _host->EndFrame(); });
    // The scene that is left may have stored another language, or erased the settings.
    Scenes::loaded().Subscribe(this, [](const std::string&) { Language::Load(); });
    Scenes::Load(options.firstScene);
}

// Defaulted here because the header only declares Host, and unique_ptr needs the complete type to
// delete it.
App::~App() = default;

} // namespace Velmor::Tarrowind
