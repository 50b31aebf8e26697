/*
 * Both ranges draw from one generator, so a repeated seed repeats the results only if the calls
 * keep their order.
 */
#include "engine/core/Random.h"

#include <random>

namespace Engine::Random {
namespace {

std::mt19937_64 generator{std::random_device{}()};

} // namespace

void Seed(uint64_t seed) {
    generator.seed(seed);
}

int Range(int min, int max) {
    // The distribution includes its upper bound, so `Range(0, 3)` gives 0, 1 or 2.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(generator);
}

float Range(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution(0.f, 1.f)(generator);
}

} // namespace Engine::Random
