#pragma once

#include "engine/scene/Scenes.h"

namespace Engine {

/// Keeps the scene loads that are under way and swaps scenes between frames. The game reaches it through `Scenes`.
class SceneDirector {
public:
    static SceneDirector& current();

    explicit SceneDirector(std::vector<std::string> buildOrder) : _buildOrder(std::move(buildOrder)) {}

    const std::string& NameOf(int buildIndex) const { return _buildOrder.at(buildIndex); }
    std::shared_ptr<SceneLoad> Begin(std::string_view name, std::launch policy);
    /// Swaps in the earliest load that is read and not held. The other loads lapse with the scene that asked for them.
    void ApplyPending();

    std::string activeName;
    Event<const std::string&> loaded;

private:
    std::vector<std::string> _buildOrder;
    std::vector<std::shared_ptr<SceneLoad>> _pending;
};

} // namespace Engine
