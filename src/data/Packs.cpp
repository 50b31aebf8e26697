/*
 * Holds the store's fixed tables of resource and shield packs and looks entries up by number. A
 * caller finds a pack first and, for a resource pack, then asks Goods how much it yields for the
 * room left in storage. The returned pointers refer to static tables, so they stay valid and are
 * not to be freed.
 */
#include "data/Packs.h"

#include <algorithm>

namespace Velmor::Tarrowind::Data {

namespace {

using std::chrono::days;
using std::chrono::hours;

/// In the order of BuyResourcePack.
// clang-format off
constexpr ResourcePack resourcePacks[] = {
    {.gold = 0.1},  {.gold = 0.5},  {.gold = 1},
    {.power = 0.1}, {.power = 0.5}, {.power = 1},
    {.wood = 0.1},  {.wood = 0.5},  {.wood = 1},
    {.gold = 0.1, .isFree = true}, {.power = 0.1, .isFree = true}, {.wood = 0.1, .isFree = true},
};
// clang-format on

constexpr ShieldPack shieldPacks[] = {{10, hours(23), "23H"}, {100, days(5), "5d"}, {250, days(35), "35d"}};

int ShareOf(int room, double share) {
    // A negative room counts as 0, and fractions are dropped: a room of 995 at 0.1 gives 99.
    return static_cast<int>(std::max(room, 0) * share);
}

} // namespace

std::array<int, 3> ResourcePack::Goods(int goldRoom, int powerRoom, int woodRoom) const {
    return {ShareOf(goldRoom, gold), ShareOf(powerRoom, power), ShareOf(woodRoom, wood)};
}

const ResourcePack* FindResourcePack(BuyResourcePack pack) {
    const auto number = static_cast<int>(pack);
    // The enum can hold a number outside its members, hence both bounds. gold_Ad is 9 and finds
    // the first free entry.
    return number >= 0 && number < std::ssize(resourcePacks) ? &resourcePacks[number] : nullptr;
}

const ShieldPack* FindShieldPack(int pack) {
    // Pack 3 is entry 2, the 35 days; 0 and 4 give null.
    return pack >= 1 && pack <= std::ssize(shieldPacks) ? &shieldPacks[pack - 1] : nullptr;
}

} // namespace Velmor::Tarrowind::Data
