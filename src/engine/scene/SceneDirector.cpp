/*
 * Queues scene loads and swaps at most one of them in per call of `ApplyPending`. Each load
 * carries a future for its blueprint; once that is read, its atlases are preloaded, and the first
 * load in the queue that is not held replaces the scene. The functions in `Scenes` only forward to
 * the current director and stage.
 */
#include "engine/scene/SceneDirector.h"

#include "engine/flow/Background.h"
#include "engine/graphics/Atlas.h"
#include "engine/scene/Assembler.h"
#include "engine/scene/Stage.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace Engine {

bool SceneLoad::read() const {
    return IsReady(_blueprint);
}

float SceneLoad::progress() const {
    return _done ? 1 : read() ? progressWhenRead : 0;
}

// The task captures its own file name, so it does not depend on the load staying alive. The policy
// decides whether it runs on another thread or waits until its result is asked for.
std::shared_ptr<SceneLoad> SceneDirector::Begin(std::string_view name, std::launch policy) {
    auto load = std::make_shared<SceneLoad>();
    load->_name = name;
    load->_blueprint = std::async(policy, [file = "scenes/" + load->_name + ".xml"] { return &Blueprint::Load(file); });
    return _pending.emplace_back(std::move(load));
}

void SceneDirector::ApplyPending() {
    // The flag is set before the call, so a preload that throws is not tried again.
    for (const auto& load : _pending)
        if (load->read() && !std::exchange(load->_preloading, true))
            Guard(typeid(*this), [&] { load->Preload(); });

    const auto next =
        std::ranges::find_if(_pending, [](const auto& load) { return !load->_held && load->_preloading; });
    if (next == _pending.end())
        return;
    // Keeps the load alive through the clearing of the queue. Clearing comes before assembly, so
    // that a load begun by a creation callback stays queued for a later call.
    const std::shared_ptr<SceneLoad> load = *next;
    _pending.clear();

    Guard(typeid(*this), [&] {
        // A failed read rethrows here, before `ClearScene`, so the old scene stays.
        const Blueprint& scene = *load->_blueprint.get();
        Stage::current().ClearScene();
        activeName = load->_name;
        load->_done = true;
        Assembler::Assemble(scene.children, Stage::current().root());
        spdlog::info("Entered the scene {}", activeName);
        loaded.Raise(activeName);
    });
}

void SceneLoad::Preload() const {
    if (const std::string* atlases = _blueprint.get()->Find("preload"))
        for (std::string_view atlas : SplitWords(*atlases))
            Atlas::Preload(atlas);
}

namespace Scenes {

void Load(std::string_view name) {
    SceneDirector::current().Begin(name, std::launch::deferred);
}

// An index outside the build order throws `std::out_of_range`.
void Load(int buildIndex) {
    Load(SceneDirector::current().NameOf(buildIndex));
}

std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name) {
    return SceneDirector::current().Begin(name, std::launch::async);
}

std::shared_ptr<SceneLoad> LoadInBackground(int buildIndex) {
    return LoadInBackground(SceneDirector::current().NameOf(buildIndex));
}

const std::string& activeName() {
    return SceneDirector::current().activeName;
}

Event<const std::string&>& loaded() {
    return SceneDirector::current().loaded;
}

Object& root() {
    return Stage::current().root();
}

} // namespace Scenes
} // namespace Engine
