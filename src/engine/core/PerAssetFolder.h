#pragma once

#include "engine/core/Assets.h"

#include <map>
#include <mutex>

namespace Engine {

/// A cache of what was read from the assets, kept apart for each folder that the process uses.
template <class Cache>
class PerAssetFolder {
public:
    Cache& current() {
        std::scoped_lock lock(_mutex);
        return _caches[Assets::Folder().native()];
    }

private:
    std::mutex _mutex;
    std::map<std::string, Cache> _caches;
};

} // namespace Engine
