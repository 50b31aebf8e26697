/*
 * Looks up described fields and actions by name, and keeps the registry of component types that
 * scene files can create.
 */
#include "engine/scene/Fields.h"

#include <unordered_map>

namespace Engine {
namespace {

// Makes "speed" in a scene match the member _speed.
std::string_view Bare(std::string_view name) {
    return name.starts_with('_') ? name.substr(1) : name;
}

auto& ComponentTypes() {
    // Built on first use, because registrations run during static initialisation, whose order
    // across source files is not fixed.
    static std::unordered_map<std::string_view, const ComponentType*> types;
    return types;
}

} // namespace

std::string_view Fields::TakeName(std::string_view& names) {
    // "_speed, _handle" yields "_speed" and leaves " _handle", whose space goes next time. For the
    // last name the minimum stops the removal at the end.
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(names.size(), name.size() + 1));
    return name.starts_with(' ') ? name.substr(1) : name;
}

Fields::Field* Fields::Find(std::string_view name) {
    name = Bare(name);
    for (Field& field : _fields)
        if (Bare(field.name) == name)
            return &field;
    return nullptr;
}

const std::function<void()>* Fields::FindAction(std::string_view name) const {
    for (const auto& [actionName, action] : _actions)
        if (actionName == name)
            return &action;
    return nullptr;
}

ComponentType::ComponentType(std::string_view name, Factory make) : name(name), make(make) {
    if (!ComponentTypes().emplace(name, this).second)
        throw std::logic_error("Two components are named " + std::string(name));
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto match = ComponentTypes().find(name);
    return match == ComponentTypes().end() ? nullptr : match->second;
}

} // namespace Engine
