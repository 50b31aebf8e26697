#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <span>
#include <string_view>
#include <utility>

namespace Engine {

class SortingGroup;

/// A node of the scene tree: a name, a transform, children and components.
class Object final : public Tracked {
public:
    /// A new empty object, at the top of the scene when it has no parent. A destroyed parent throws `DeadReference`.
    static Ref<Object> Create(std::string name, Ref<Object> parent = nullptr);

    /// Ends the object and all below it: `Ref`s to them test false at once, and the memory goes at the end of the
    /// frame. May be repeated.
    void Destroy();
    void DestroyChildren();
    /// Lets a top-level object outlive scene loads.
    void KeepAcrossScenes() { _persistent = true; }

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down to here, for messages.
    std::string path() const;

    bool activeSelf() const { return _activeSelf; }
    /// Active along with all its ancestors.
    bool active() const { return _active; }
    void SetActive(bool active);

    /// Null at the top of the scene.
    Object* parent() const;
    /// Makes this the last child of `parent`, or a top-level object without one, keeping its local transform.
    void SetParent(Ref<Object> parent);
    /// Invalidated when a child is added, moved or destroyed: walk `Children()` to do that.
    std::span<Object* const> children() const { return _children; }
    std::vector<Ref<Object>> Children() const { return {_children.begin(), _children.end()}; }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    /// Makes this the last child, which the interface draws on top.
    void BringToFront();
    bool IsWithin(const Object& ancestor) const;

    /// The first object below this one that `path` names. Each of its "/"-separated names is looked for at any depth
    /// below the previous one, nearest first.
    Ref<Object> Find(std::string_view path) const;
    std::vector<Ref<Object>> FindAll(std::string_view path) const;

    /// Relative to the parent. On a widget they apply on top of its layout, in canvas units with y down.
    Vec2 position{0};
    Vec2 scale{1};
    /// Degrees, from the x axis towards the y axis.
    float rotation = 0;

    Affine localTransform() const { return Affine::Of(position, scale, rotation); }
    Affine worldTransform() const;
    Vec2 worldPosition() const;
    void SetWorldPosition(Vec2 world);

    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        Ref<T> ref = component.get();
        Add(std::move(component));
        return ref;
    }
    void Add(std::unique_ptr<Component> component);

    /// The first component that is a T, or null.
    template <class T>
    T* TryGet() const {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    template <class T>
    Ref<T> Get() const {
        return TryGet<T>();
    }
    template <class T>
    Ref<T> Ensure() {
        T* existing = TryGet<T>();
        return existing ? Ref<T>(existing) : Add<T>();
    }

    /// The nearest T on this object or above it.
    template <class T>
    Ref<T> GetInParents() const {
        for (const Object* object = this; object; object = object->parent())
            if (T* match = object->TryGet<T>())
                return match;
        return nullptr;
    }
    /// Every T on this object and below it, active or not, in document order.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> matches;
        Visit([&](const Object& object) {
            if (T* match = object.TryGet<T>())
                matches.push_back(match);
        });
        return matches;
    }
    template <class T>
    Ref<T> GetInChildren() const {
        const auto matches = GetAllInChildren<T>();
        return matches.empty() ? nullptr : matches.front();
    }

    std::span<const std::unique_ptr<Component>> components() const { return _components; }
    /// Visits this object and all below it in document order. The visitor must not change the tree.
    void Visit(const std::function<void(const Object&)>& visitor) const;

    ~Object() override;

private:
    friend class Assembler;
    friend class Component;
    friend class SortingGroup;
    friend class Stage;
    friend class WorldRenderer;

    Object(std::string name, Object* parent);

    void Attach(Object& parent);
    void Detach();
    void FinishLoading();
    void RefreshActivity();
    void NotifyChildrenChanged();
    void Collect(std::vector<Component*>& components);
    void Mark(bool Object::*flag, bool value);
    void ExpireAll();

    std::string _name;
    Object* _parent = nullptr;
    /// Owned. Plain pointers, so that callers can walk them as they are.
    std::vector<Object*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    const SortingGroup* _sortingGroup = nullptr;
    bool _activeSelf = true;
    bool _active = false;
    bool _loading = false;
    bool _dying = false;
    bool _persistent = false;
};

/// Destroys the object that `target` is or is on, if it still exists.
template <class T>
void Destroy(const Ref<T>& target) {
    if constexpr (std::same_as<T, Object>) {
        if (target)
            target->Destroy();
    } else if (target) {
        target->object().Destroy();
    }
}

/// Destroys the objects of a list of `Ref`s and empties it.
template <class T>
void DestroyAll(std::vector<Ref<T>>& targets) {
    for (const Ref<T>& target : std::exchange(targets, {}))
        Destroy(target);
}

/// Shows or hides the object that `target` is or is on.
template <class T>
void SetActive(const Ref<T>& target, bool active) {
    if constexpr (std::same_as<T, Object>)
        target->SetActive(active);
    else
        target->object().SetActive(active);
}

} // namespace Engine
