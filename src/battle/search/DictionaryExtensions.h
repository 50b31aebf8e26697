/*
 * Wraps two map operations: `AddUpdate` replaces the value of a key already present, and
 * `TryRemove` does nothing when the key is absent.
 */
#pragma once

#include <utility>

namespace AStarPathfinding::DictionaryExtensions {

template <class Map>
void AddUpdate(Map& dictionary, const typename Map::key_type& key, typename Map::mapped_type value) {
    dictionary.insert_or_assign(key, std::move(value));
}

template <class Map>
void TryRemove(Map& dictionary, const typename Map::key_type& key) {
    dictionary.erase(key);
}

} // namespace AStarPathfinding::DictionaryExtensions
