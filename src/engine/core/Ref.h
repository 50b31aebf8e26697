#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace Engine {

/// Tells whether something still exists, and may be kept after it is gone.
class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(std::shared_ptr<const bool> alive) : _alive(std::move(alive)) {}

    explicit operator bool() const { return _alive && *_alive; }
    bool operator==(const Lifeline&) const = default;

private:
    std::shared_ptr<const bool> _alive;
};

/// Base of everything that a `Ref` can point at or that can own a subscription.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    bool alive() const { return *_alive; }
    Lifeline lifeline() const { return Lifeline(_alive); }

protected:
    /// Makes every `Ref` to this test false, ahead of its destructor.
    void Expire() { *_alive = false; }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

struct DeadReference : std::runtime_error {
    explicit DeadReference(const std::type_info& pointerType);
};

/// A weak handle: it tests false once its target is destroyed, and using it then throws `DeadReference`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : _target(target), _lifeline(target ? target->lifeline() : Lifeline()) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The target, or null when there is none.
    T* get() const { return _lifeline ? _target : nullptr; }

    T& operator*() const {
        if (!_lifeline)
            throw DeadReference(typeid(T*));
        return *_target;
    }
    T* operator->() const { return &**this; }

    explicit operator bool() const { return static_cast<bool>(_lifeline); }
    /// Whether it was given a target that has since been destroyed, which an empty `Ref` never was.
    bool expired() const { return _target && !_lifeline; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return !_lifeline; }

private:
    T* _target = nullptr;
    Lifeline _lifeline;
};

} // namespace Engine
