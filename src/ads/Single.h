#pragma once

#include "engine/core/Ref.h"

namespace Velmor::Tarrowind::Ads {

/// Gives a component of the framework its `Instance`: the first one created, for as long as that lives.
template <class T>
class Single {
public:
    static Engine::Ref<T> Instance() { return _instance; }

protected:
    /// False when there is another already.
    bool BecomeInstance() {
        if (!_instance)
            _instance = static_cast<T*>(this);
        return _instance == static_cast<T*>(this);
    }

private:
    static inline Engine::Ref<T> _instance;
};

} // namespace Velmor::Tarrowind::Ads
