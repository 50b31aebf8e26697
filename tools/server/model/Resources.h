#pragma once

#include <array>

namespace Velmor::Tarrowind::Server {

/// A price, a reward, a capacity or what a player owns.
struct Resources {
    int gold = 0;
    int power = 0;
    int wood = 0;
    int gems = 0;

    bool operator==(const Resources&) const = default;
};

using Resource = int Resources::*;

inline constexpr std::array<Resource, 4> allResources{&Resources::gold, &Resources::power, &Resources::wood,
                                                      &Resources::gems};

} // namespace Velmor::Tarrowind::Server
