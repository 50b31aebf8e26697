#pragma once

#include "data/Enums.h"

#include <array>
#include <chrono>
#include <string_view>

// What the store sells: the client shows these terms, and the server applies them.
namespace Velmor::Tarrowind::Data {

/// The shares of the room left in each kind of storage that a pack fills.
struct ResourcePack {
    double gold = 0;
    double power = 0;
    double wood = 0;
    /// The reward for a video.
    bool isFree = false;

    /// Gold, power and wood.
    std::array<int, 3> Goods(int goldRoom, int powerRoom, int woodRoom) const;
};

struct ShieldPack {
    int gems = 0;
    /// It cannot be bought again for as long.
    std::chrono::hours duration{};
    std::string_view label;
};

/// Null for a number that is no pack's. Shield packs count from 1.
const ResourcePack* FindResourcePack(BuyResourcePack pack);
const ShieldPack* FindShieldPack(int pack);

} // namespace Velmor::Tarrowind::Data
