#pragma once

#include <cstdint>
#include <iterator>

namespace Velmor::Tarrowind::Server {

/// SplitMix64: the same throws on every machine, and unrelated ones for neighbouring seeds.
class Dice {
public:
    explicit Dice(int64_t seed) : _state(seed) {}

    /// Both ends included.
    int Between(int lowest, int highest) {
        uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return lowest + static_cast<int>((bits ^ (bits >> 31)) % (highest - lowest + 1));
    }

    /// `choices` must not be empty.
    const auto& Pick(const auto& choices) { return choices[Between(0, static_cast<int>(std::ssize(choices)) - 1)]; }

private:
    uint64_t _state;
};

} // namespace Velmor::Tarrowind::Server
