#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

/// The game's shared random numbers. Battles have their own.
namespace Engine::Random {

void Seed(uint64_t seed);

/// From `min` up to but without `max`; `min` when that range is empty.
int Range(int min, int max);
float Range(float min, float max);

template <class List>
decltype(auto) Pick(List& list) {
    if (std::empty(list))
        throw std::out_of_range("Nothing to pick from");
    return list[Range(0, static_cast<int>(std::size(list)))];
}

} // namespace Engine::Random
