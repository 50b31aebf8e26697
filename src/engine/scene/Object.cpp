/*
 * Keeps the tree of objects, in which a parent owns its children, and drives their components
 * through loading, activation and destruction. Changes to the tree or to a flag are completed
 * first and announced to components afterwards, since callbacks may change the tree again. Whether
 * an object is active is stored in _active and derived by RefreshActivity from its own setting,
 * its parent and the loading mark. Destroy ends the life of a subtree but leaves its memory to the
 * stage.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Stage.h"

#include <algorithm>

namespace Engine {

Object::Object(std::string name, Object* parent) : _name(std::move(name)) {
    if (parent)
        Attach(*parent);
}

Object::~Object() {
    for (Object* child : _children)
        delete child;
}

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    // A parent that has gone is a mistake, and not the top of the scene: it throws.
    auto* object = new Object(std::move(name), parent || parent.expired() ? &*parent : &Stage::current().root());
    object->RefreshActivity();
    object->_parent->NotifyChildrenChanged();
    return object;
}

void Object::Destroy() {
    if (_dying)
        return;
    // With this mark Component::Refresh treats the subtree as not live, so the pass below disables
    // what runs and creates nothing new.
    Mark(&Object::_dying, true);

    // Collected beforehand, because callbacks may change the tree. The whole subtree is disabled
    // before the first OnDestroy.
    std::vector<Component*> components;
    Collect(components);
    for (Component* component : components)
        component->Refresh();
    for (Component* component : components)
        if (std::exchange(component->_created, false))
            Guard(typeid(*component), [&] { component->OnDestroy(); });

    // Comes after the callbacks, so that references still work inside OnDestroy.
    ExpireAll();
    Object* formerParent = _parent;
    Detach();
    // Not deleted here, since one of its own components may be the caller.
    Stage::current()._destroyed.emplace_back(this);
    formerParent->NotifyChildrenChanged();
}

void Object::DestroyChildren() {
    for (const Ref<Object>& child : Children())
        Engine::Destroy(child);
}

void Object::ExpireAll() {
    Expire();
    _active = false;
    for (const auto& component : _components)
        component->Expire();
    for (Object* child : _children)
        child->ExpireAll();
}

std::string Object::path() const {
    return parent() ? parent()->path() + '/' + _name : _name;
}

void Object::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    if (!_parent)
        return;
    // The parent's components hear of it before the object's own callbacks run.
    _parent->NotifyChildrenChanged();
    RefreshActivity();
}

void Object::RefreshActivity() {
    if (!_parent)
        return;
    // All flags settle before the first callback, which may well look at its children or hide them again.
    std::vector<Component*> affected;
    const auto settle = [&affected](auto& self, Object& object) -> void {
        const bool active = object._activeSelf && object._parent->_active && !object._loading;
        // Where the flag stays the same, everything below already agrees with it and is skipped.
        // Showing an object under a hidden parent thus touches no component.
        if (std::exchange(object._active, active) == active)
            return;
        for (const auto& component : object._components)
            affected.push_back(component.get());
        for (Object* child : object._children)
            self(self, *child);
    };
    settle(settle, *this);
    for (Component* component : affected)
        component->Refresh();
}

// Hides the scene root: objects directly below it report no parent. Code that needs the root uses
// _parent.
Object* Object::parent() const {
    return _parent && _parent->_parent ? _parent : nullptr;
}

void Object::SetParent(Ref<Object> parent) {
    if (_dying)
        return;
    // An empty reference means the top of the scene, while an expired one throws, as in Create.
    Object& newParent = parent || parent.expired() ? *parent : Stage::current().root();
    // Moving an object below itself would cut off a ring that no longer hangs from the root.
    if (newParent.IsWithin(*this))
        throw std::logic_error(path() + " cannot be put below itself");
    if (newParent._dying)
        return Destroy();
    Object* formerParent = _parent;
    Detach();
    Attach(newParent);
    formerParent->NotifyChildrenChanged();
    newParent.NotifyChildrenChanged();
    RefreshActivity();
}

void Object::Attach(Object& parent) {
    _parent = &parent;
    // What is attached below a dying object is dying too, so its components do not go live.
    _dying = parent._dying;
    parent._children.push_back(this);
}

void Object::Detach() {
    std::erase(std::exchange(_parent, nullptr)->_children, this);
}

void Object::NotifyChildrenChanged() {
    if (_dying)
        return;
    // By index, since a callback may add components and so move the vector's storage.
    for (size_t i = 0; i < _components.size(); ++i)
        _components[i]->OnChildrenChanged();
}

int Object::siblingIndex() const {
    return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void Object::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    // The index counts without the object itself. Of A, B, C, moving A to 1 leaves B, C and gives
    // B, A, C; an index of 9 is clamped to 2, the end.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    _parent->NotifyChildrenChanged();
}

void Object::BringToFront() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<Object> Object::Find(std::string_view path) const {
    const auto matches = FindAll(path);
    return matches.empty() ? nullptr : matches.front();
}

// Searches breadth first, so nearer objects come first, and not counting this object. In "Menu/Ok"
// the "Ok" may lie at any depth below a "Menu"; a matching "Menu" is not searched for further ones
// of that name.
std::vector<Ref<Object>> Object::FindAll(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);

    std::vector<Ref<Object>> matches;
    std::vector<Object*> queue = _children;
    // The queue grows during the loop, so it goes by index.
    for (size_t i = 0; i < queue.size(); ++i) {
        Object* object = queue[i];
        const bool named = object->_name == name;
        if (named && slash != std::string_view::npos) {
            std::ranges::move(object->FindAll(path.substr(slash + 1)), std::back_inserter(matches));
            continue;
        }
        if (named)
            matches.emplace_back(object);
        queue.insert(queue.end(), object->_children.begin(), object->_children.end());
    }
    return matches;
}

Affine Object::worldTransform() const {
    Affine transform = localTransform();
    for (const Object* ancestor = parent(); ancestor; ancestor = ancestor->parent())
        transform = ancestor->localTransform() * transform;
    return transform;
}

Vec2 Object::worldPosition() const {
    return parent() ? parent()->worldTransform() * position : position;
}

void Object::SetWorldPosition(Vec2 world) {
    // Undoes the parent's transform, the reverse of worldPosition.
    position = parent() ? parent()->worldTransform().Inverse() * world : world;
}

void Object::Add(std::unique_ptr<Component> owned) {
    // Refers to the component itself and not to the vector's slot, so it survives OnAttach adding
    // companions.
    Component& component = *_components.emplace_back(std::move(owned));
    component._object = this;
    component.OnAttach();
    // The fields have no values yet; FinishLoading and the RefreshActivity after it make up for
    // the two calls below.
    if (_loading)
        return;
    component.OnLoaded();
    component.Refresh();
}

void Object::FinishLoading() {
    std::vector<Component*> components;
    // The list is taken and the mark cleared before the first callback. A component added inside
    // OnLoaded therefore gets its call from Add, and not a second one here.
    Collect(components);
    Mark(&Object::_loading, false);
    for (Component* component : components)
        Guard(typeid(*component), [&] { component->OnLoaded(); });
    _parent->NotifyChildrenChanged();
}

void Object::Mark(bool Object::*flag, bool value) {
    this->*flag = value;
    for (Object* child : _children)
        child->Mark(flag, value);
}

// An object's components come before those of its children, which gives callbacks document order.
void Object::Collect(std::vector<Component*>& components) {
    for (const auto& component : _components)
        components.push_back(component.get());
    for (Object* child : _children)
        child->Collect(components);
}

void Object::Visit(const std::function<void(const Object&)>& visitor) const {
    visitor(*this);
    for (const Object* child : _children)
        child->Visit(visitor);
}

} // namespace Engine
