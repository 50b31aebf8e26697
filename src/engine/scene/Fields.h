#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Parse.h"

/// Members with their names, for `Fields::Add`.
#define FIELDS(...) #__VA_ARGS__, __VA_ARGS__

/// Lets scene files create the component by its class name. Goes in its .cpp, inside its namespace.
#define REGISTER_COMPONENT(Type) static const ::Engine::ComponentType registered##Type(#Type, ::Engine::Make<Type>)

namespace Engine {

/// What scene files may set on a component and call on it. A leading underscore of a name is optional there.
///
///     REGISTER_COMPONENT(Door);
///     void Door::Describe(Fields& fields) {
///         fields.Add(FIELDS(_speed, _handle, _hinges));
///         fields.Action("Open", this, &Door::Open);
///     }
///
/// Values are read by `Parse`. A `Ref` or a vector of them is bound to objects; an `Event<>` is bound to actions.
class Fields {
public:
    struct Field {
        std::string_view name;
        void* member = nullptr;
        /// Exactly one of `parse`, `link` and `event` is set.
        void (*parse)(void* member, std::string_view text) = nullptr;
        /// False when the object lacks the component wanted.
        bool (*link)(void* member, Object& target) = nullptr;
        Event<>* event = nullptr;
        bool required = false;
    };

    /// A scene that leaves one of these `Ref`s unbound fails to load. Values keep their defaults, lists stay empty.
    template <class... Members>
    void Add(std::string_view names, Members&... members) {
        (Register(TakeName(names), members, true), ...);
    }
    /// For `Ref`s that may stay empty.
    template <class... Members>
    void Optional(std::string_view names, Members&... members) {
        (Register(TakeName(names), members, false), ...);
    }

    /// Something that a button's `onClick` or a timeline's `Call` can name.
    void Action(std::string_view name, std::function<void()> action) { _actions.emplace_back(name, std::move(action)); }
    template <class Owner, class Base>
    void Action(std::string_view name, Owner* owner, void (Base::*method)()) {
        Action(name, [owner, method] { (owner->*method)(); });
    }

    Field* Find(std::string_view name);
    const std::function<void()>* FindAction(std::string_view name) const;
    std::span<const Field> all() const { return _fields; }

private:
    static std::string_view TakeName(std::string_view& names);

    template <class T>
    static Ref<T> Resolve(Object& target) {
        if constexpr (std::same_as<T, Object>)
            return &target;
        else
            return target.Get<T>();
    }

    template <class T>
    void Register(std::string_view name, T& member, bool) {
        _fields.push_back({.name = name, .member = &member, .parse = [](void* value, std::string_view text) {
                               Parse(text, *static_cast<T*>(value));
                           }});
    }
    template <class T>
    void Register(std::string_view name, Ref<T>& member, bool required) {
        const auto link = [](void* ref, Object& target) {
            return static_cast<bool>(*static_cast<Ref<T>*>(ref) = Resolve<T>(target));
        };
        _fields.push_back({.name = name, .member = &member, .link = link, .required = required && !member});
    }
    template <class T>
    void Register(std::string_view name, std::vector<Ref<T>>& member, bool) {
        const auto link = [](void* refs, Object& target) {
            return static_cast<bool>(static_cast<std::vector<Ref<T>>*>(refs)->emplace_back(Resolve<T>(target)));
        };
        _fields.push_back({.name = name, .member = &member, .link = link});
    }
    void Register(std::string_view name, Event<>& member, bool) { _fields.push_back({.name = name, .event = &member}); }

    std::vector<Field> _fields;
    std::vector<std::pair<std::string_view, std::function<void()>>> _actions;
};

template <class T>
std::unique_ptr<Component> Make() {
    return std::make_unique<T>();
}

/// An entry in the list of components that scene files can name.
struct ComponentType {
    using Factory = std::unique_ptr<Component> (*)();

    ComponentType(std::string_view name, Factory make);
    static const ComponentType* Find(std::string_view name);

    std::string_view name;
    Factory make;
};

} // namespace Engine
