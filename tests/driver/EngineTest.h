#pragma once

#include "driver/Driver.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

namespace Testing {

/// A headless engine with an empty scene, on the game's own assets unless told otherwise.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(const std::filesystem::path& assets = SourcePath("assets"))
        : runtime({.assets = assets, .buildOrder = {"First", "Second"}, .headless = true, .clock = _clock}) {}

private:
    std::shared_ptr<Engine::Clock> _clock = Driver::MakeClock();

protected:
    Engine::Runtime runtime;
    Driver game{_clock};
};

} // namespace Testing
