#pragma once

#include "engine/core/Guard.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// A list of handlers, run in the order added. A subscription ends with its owner. A handler may change the list, or
/// destroy the event, while it is raised: one that was removed no longer runs, one that was added waits for next time.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const Tracked* owner, Handler handler) { Add(owner, {}, std::move(handler)); }

    template <class Owner, class Base, class Result, class... Params>
    void Subscribe(Owner* owner, Result (Base::*method)(Params...)) {
        Add(owner, KeyOf(method), [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every copy of this handler.
    template <class Base, class Result, class... Params>
    void Unsubscribe(const Tracked* owner, Result (Base::*method)(Params...)) {
        Remove([&](const Entry& entry) { return entry.owner == owner->lifeline() && entry.key == KeyOf(method); });
    }

    /// Removes every handler of this owner.
    void Unsubscribe(const Tracked* owner) {
        Remove([&](const Entry& entry) { return entry.owner == owner->lifeline(); });
    }

    void Clear() {
        Remove([](const Entry&) { return true; });
    }

    void Raise(Args... args) const {
        for (const auto& entry : std::vector(_entries))
            if (entry->owner)
                Guard(*entry->ownerType, [&] { entry->handler(args...); });
    }

private:
    struct Entry {
        Lifeline owner;
        const std::type_info* ownerType;
        std::string key;
        Handler handler;
    };

    template <class Method>
    static std::string KeyOf(Method method) {
        return {reinterpret_cast<const char*>(&method), sizeof method};
    }

    void Add(const Tracked* owner, std::string key, Handler handler) {
        Remove([](const Entry& entry) { return !entry.owner; });
        _entries.push_back(
            std::make_shared<Entry>(Entry{owner->lifeline(), &typeid(*owner), std::move(key), std::move(handler)}));
    }

    void Remove(const std::function<bool(const Entry&)>& matches) {
        for (size_t i = _entries.size(); i-- > 0;) {
            if (matches(*_entries[i])) {
                _entries[i]->owner = {};
                _entries.erase(_entries.begin() + i);
            }
        }
    }

    std::vector<std::shared_ptr<Entry>> _entries;
};

extern template class Event<>;

} // namespace Engine
