#pragma once

#include <cstdint>
#include <functional>

namespace Velmor::Tarrowind::Sim {

struct Resources {
    int32_t gold = 0;
    int32_t power = 0;
    int32_t wood = 0;

    bool operator==(const Resources&) const = default;
};

inline constexpr int32_t Resources::*everyResource[] = {&Resources::gold, &Resources::power, &Resources::wood};

struct Loot {
    Resources looted;
    Resources lootable;
};

/// Is told of loot as it is won, one resource to a call.
using LootSink = std::function<void(Resources won)>;

/// Adds amounts that come from records, without overflowing.
void Accumulate(int32_t& total, int32_t amount);

} // namespace Velmor::Tarrowind::Sim
