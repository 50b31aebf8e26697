#pragma once

#include "engine/scene/Object.h"

namespace Engine {

/// Owns the object tree and calls its components, phase by phase.
class Stage {
public:
    static Stage& current();

    Stage();

    Object& root() { return *_root; }

    void RunStarts();
    void FixedUpdate() { RunPhase(_fixedUpdates, &Component::FixedUpdate); }
    void Update() { RunPhase(_updates, &Component::Update); }
    void LateUpdate() { RunPhase(_lateUpdates, &Component::LateUpdate); }

    /// Destroys every top-level object that is not kept across scenes.
    void ClearScene();
    void ClearAll();
    void FreeDestroyed();

private:
    friend class Component;
    friend class Object;

    static void RunPhase(std::vector<Component*>& components, void (Component::*phase)());

    std::unique_ptr<Object> _root;
    std::vector<std::unique_ptr<Object>> _destroyed;
    std::vector<Ref<Component>> _awaitingStart;
    std::vector<Component*> _fixedUpdates;
    std::vector<Component*> _updates;
    std::vector<Component*> _lateUpdates;
};

} // namespace Engine
