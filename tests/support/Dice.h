#pragma once

#include <random>

namespace Testing {

/// Seeded chance for tests, apart from the game's own.
class Dice {
public:
    explicit Dice(uint64_t seed) : _generator(seed) {}

    /// Dice whose throws leave these alone.
    Dice Fork() { return Dice(_generator()); }

    /// From 0 up to but without `count`.
    int Below(size_t count) { return static_cast<int>(_generator() % count); }
    bool OneIn(int count) { return Below(count) == 0; }
    float Between(float min, float max) { return std::uniform_real_distribution(min, max)(_generator); }

    template <class List>
    const auto& Pick(const List& list) {
        return std::data(list)[Below(std::size(list))];
    }
    /// An index, as likely as its weight says.
    int Weighted(const std::vector<double>& weights) {
        return std::discrete_distribution(weights.begin(), weights.end())(_generator);
    }

private:
    std::mt19937_64 _generator;
};

} // namespace Testing
