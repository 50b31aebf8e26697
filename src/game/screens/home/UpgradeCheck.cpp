/*
 * Finds the first thing that keeps a building from its next level. The command center is held up
 * by its own top level or by buildings not yet placed, any other building by the limit that the
 * command center's level sets. Resources and then a free worker are checked last, and an empty
 * result means that the upgrade may go ahead.
 */
#include "game/screens/home/UpgradeCheck.h"

#include "data/BuildingKinds.h"
#include "data/Rules.h"
#include "game/common/Language.h"
#include "game/common/Player.h"
#include "game/common/Price.h"
#include "game/screens/home/HomeEvents.h"
#include "game/world/grid/BuildGrid.h"

namespace Velmor::Tarrowind {

namespace {

using Data::BuildingID;

// Tells whether a lack of this kind may hold up the command center. The shop is asked through an
// event that fills in `offered`; if no listener sets it, the kind is not required.
bool IsRequired(BuildingID id) {
    if (id == BuildingID::commandcenter || id == BuildingID::workercabin || IsObstacle(id) || IsOrnament(id))
        return false;
    bool offered = false;
    homeEvents.isBuildingInShop.Raise(id, offered);
    return offered;
}

std::vector<UpgradeCheck::Missing> MissingOf(const Data::BuildingAvailability& limits) {
    std::vector<UpgradeCheck::Missing> missing;
    // Limits without a list of buildings count as an empty one, so nothing is missing.
    for (const Data::BuildingCount& limit : limits.buildings.value_or(std::vector<Data::BuildingCount>())) {
        // A name that matches no known kind is skipped.
        const auto id = Data::FromName<BuildingID>(limit.id);
        if (!id || !IsRequired(*id))
            continue;
        // Counts the buildings whatever their level: with a limit of 4 and 3 placed, 1 is missing.
        const auto have = std::ranges::count(Player::instanse()->data->buildings, *id, &Data::Building::id);
        if (have < limit.count)
            missing.push_back({*id, limit.count - static_cast<int>(have)});
    }
    return missing;
}

} // namespace

UpgradeCheck UpgradeCheck::Of(const Data::Building& record, const Data::ServerBuilding& next) {
    const Player& player = *Player::instanse();
    const std::string center = Language::GetBuildingName(BuildingID::commandcenter);

    if (record.id == BuildingID::commandcenter) {
        const auto limits = Data::GetTownHallLimits(record.level);
        if (!limits)
            return {text(center + " is at Max Level", center + " به حداکثر سطح رسیده است"), {}};
        // The reason stays empty here, which is why passed() looks at the list as well.
        if (auto missing = MissingOf(*limits); !missing.empty())
            return {"", std::move(missing)};
    } else if (const auto limit = Data::GetBuildingLimits(player.commandcenterLevel(), record.id);
               !limit || record.level >= limit->maxLevel) {
        // With a limit of level 3, a building at level 3 stops here. A kind that has no limit
        // entry for this command center gets the same answer.
        return {text(center + " Upgrade is Required", "نیاز به ارتقای " + center + " میباشد"), {}};
    }

    if (!player.CanAfford(PriceOf(next)))
        return {text("You do not have enough resources", "به اندازه کافی منابع ندارید"), {}};
    if (!BuildGrid::instanse()->workers.anyFree())
        return {text("You do not have available worker", "کارگر آزاد برای ساخت ندارید"), {}};
    return {};
}

} // namespace Velmor::Tarrowind
