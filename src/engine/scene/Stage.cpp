#include "engine/scene/Stage.h"

namespace Engine {

Stage::Stage() : _root(new Object("", nullptr)) {
    _root->_active = true;
}

void Stage::RunStarts() {
    // By index, since a start may make further components.
    for (size_t i = 0; i < _awaitingStart.size(); ++i) {
        Component* component = _awaitingStart[i].get();
        if (!component)
            continue;
        if (!component->_running) {
            component->_enlisted = false;
            continue;
        }
        for (auto* phase : {&_fixedUpdates, &_updates, &_lateUpdates})
            phase->push_back(component);
        Guard(typeid(*component), [&] { component->Start(); });
    }
    _awaitingStart.clear();
}

void Stage::RunPhase(std::vector<Component*>& components, void (Component::*phase)()) {
    size_t kept = 0;
    for (Component* component : components) {
        component->_idle = false;
        if (component->_running)
            Guard(typeid(*component), [&] { (component->*phase)(); });
        if (!component->_idle)
            components[kept++] = component;
    }
    components.resize(kept);
}

void Stage::ClearScene() {
    // What a destruction callback makes belongs to the old scene too.
    const auto passing = [](const Object* object) { return !object->_persistent; };
    while (std::ranges::any_of(_root->children(), passing))
        for (const Ref<Object>& object : _root->Children())
            if (object && passing(object.get()))
                object->Destroy();
}

void Stage::ClearAll() {
    while (!_root->children().empty())
        _root->DestroyChildren();
}

void Stage::FreeDestroyed() {
    while (!_destroyed.empty()) {
        for (auto* phase : {&_fixedUpdates, &_updates, &_lateUpdates})
            std::erase_if(*phase, [](const Component* component) { return !component->alive(); });
        // A destructor may destroy further objects, so the list is set aside first.
        std::exchange(_destroyed, {}).clear();
    }
}

} // namespace Engine
