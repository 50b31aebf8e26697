/*
 * Lets a test write its own assets into a temporary folder and build objects from XML text, by
 * saving the text as a template and instantiating it.
 */
#pragma once

#include "driver/EngineTest.h"
#include "engine/scene/Template.h"

#include <fstream>

namespace Testing {

// A base and not a member, since bases listed earlier are constructed first: EngineTest needs the
// folder's path in its constructor.
struct WithAssetFolder {
    TempFolder assets;
};

/// An engine whose assets are what the test writes.
class SceneFixture : protected WithAssetFolder, public EngineTest {
protected:
    SceneFixture() : EngineTest(assets.path()) {}

    void Write(const std::string& file, std::string_view text) {
        create_directories((assets.path() / file).parent_path());
        std::ofstream(assets.path() / file) << text;
    }

    Engine::Ref<Engine::Object> Make(std::string_view xml) {
        // A fresh name for each call, so an earlier template is not overwritten.
        const std::string name = "Made" + std::to_string(++_made);
        Write("templates/" + name + ".xml", xml);
        return Engine::Template::Load(name).Instantiate();
    }

private:
    int _made = 0;
};

} // namespace Testing
