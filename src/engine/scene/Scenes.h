#pragma once

#include "engine/scene/Object.h"

#include <future>

namespace Engine {

struct Blueprint;

/// A scene on its way in. It replaces the current one at the end of the first frame in which it is read and not held.
class SceneLoad {
public:
    static constexpr float progressWhenRead = 0.9f;

    /// `progressWhenRead` while it only waits to be released, 1 once it is the current scene.
    float progress() const;
    bool done() const { return _done; }
    void Hold() { _held = true; }
    /// Does nothing when repeated, or after the load.
    void Release() { _held = false; }

private:
    friend class SceneDirector;

    bool read() const;
    void Preload() const;

    std::string _name;
    std::shared_future<const Blueprint*> _blueprint;
    bool _preloading = false;
    bool _held = false;
    bool _done = false;
};

/// The scenes of assets/scenes, by name or by their index in the build order.
namespace Scenes {

/// Takes effect at the end of the frame: the caller goes on in the old scene.
void Load(std::string_view name);
void Load(int buildIndex);
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
std::shared_ptr<SceneLoad> LoadInBackground(int buildIndex);

const std::string& activeName();
/// Raised with the scene's name after its creation callbacks, before its starts.
Event<const std::string&>& loaded();

/// The parent of all top-level objects, to search from.
Object& root();

/// The first T on an active object.
template <class T>
Ref<T> FindComponent() {
    for (const Ref<T>& match : root().GetAllInChildren<T>())
        if (match->object().active())
            return match;
    return nullptr;
}

} // namespace Scenes
} // namespace Engine
