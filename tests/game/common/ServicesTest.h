#pragma once

#include "driver/EngineTest.h"
#include "engine/scene/Template.h"
#include "game/common/Language.h"
#include "game/common/Player.h"
#include "game/common/Tutorial.h"
#include "platform/Host.h"

namespace Testing {

using namespace Velmor::Tarrowind;

struct HeadlessHost {
    TempFolder profile;
    std::unique_ptr<Platform::Host> host = Platform::Host::Headless(profile.path());
};

/// The shared services without a server, a world or any screen.
class ServicesTest : protected HeadlessHost, public EngineTest {
protected:
    ServicesTest() {
        Language::Load();
        // Templates are named from their folder among the assets.
        Template::Load("../../tests/fixtures/common/Services").Instantiate();
        game.Step();
    }
};

} // namespace Testing
