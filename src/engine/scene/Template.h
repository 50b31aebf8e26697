#pragma once

#include "engine/scene/Object.h"

namespace Engine {

struct Blueprint;

/// An object tree in assets/templates that can be made any number of times. Named by its path there without ".xml".
class Template {
public:
    Template() = default;

    /// Throws `LoadError` when there is no such template.
    static Template Load(std::string_view path);
    /// Empty when there is no such template.
    static Template Find(std::string_view path);

    explicit operator bool() const { return _blueprint != nullptr; }

    /// Makes the tree and runs its creation callbacks, at the top of the scene without a parent. Throws on an empty
    /// template or a destroyed parent.
    Ref<Object> Instantiate(Ref<Object> parent = nullptr) const;
    /// The same, with the root at this position in its parent before any callback runs.
    Ref<Object> Instantiate(Ref<Object> parent, Vec2 position) const;

    /// The same, answering the root's component.
    template <class T>
    Ref<T> Instantiate(Ref<Object> parent = nullptr) const {
        return Instantiate(std::move(parent))->Get<T>();
    }
    template <class T>
    Ref<T> Instantiate(Ref<Object> parent, Vec2 position) const {
        return Instantiate(std::move(parent), position)->Get<T>();
    }

private:
    const Blueprint& blueprint() const;

    const Blueprint* _blueprint = nullptr;
};

void Parse(std::string_view text, Template& value);

} // namespace Engine
