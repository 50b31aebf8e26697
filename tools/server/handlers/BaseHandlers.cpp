/*
 * Handles building on the home base, in the war layout and on campaign areas: placing, upgrading,
 * hastening, boosting, collecting and clearing. Work that takes time is noted as the moment it
 * ends, in doneAt, and is completed when the account is advanced past it. Handlers make their
 * other checks before they pay, so a refusal costs nothing. Home and campaign buildings are kept
 * in separate lists, and an area of 0 stands for home.
 */
#include "data/Rules.h"
#include "protocol/BaseMessages.h"
#include "server/handlers/Router.h"
#include "server/model/Timers.h"
#include "server/rules/Rulebook.h"

namespace Velmor::Tarrowind::Server {
namespace {

using Answer::success;
using Data::BuildingID;
using enum Answer::Build::Refusal;

constexpr std::chrono::hours boostTime(1);
constexpr std::chrono::seconds clearingTime(10);
/// In gems, by the number of cabins owned.
constexpr std::array cabinPrices{0, 250, 500, 1000, 2000};

using CellOf = Cell Structure::*;

/// Whether `building` could stand on `cell` among those of its area.
bool Fits(const Structure& building, Cell cell, const std::vector<Structure>& others, CellOf cellOf) {
    // Areas are numbered from 1, and their campaigns from 0.
    const int gridSize = building.area ? Rules().published.campaigns.at(building.area - 1)->x_size : Data::gridSize;
    const int size = Rules().Footprint(building.kind);
    // The cell is the lowest corner: on a grid of 40, a footprint of 3 can start at 37 at most.
    if (cell.x < 0 || cell.y < 0 || cell.x > gridSize - size || cell.y > gridSize - size)
        return false;
    return std::ranges::none_of(others, [&](const Structure& other) {
        const Cell at = other.*cellOf;
        const int otherSize = Rules().Footprint(other.kind);
        // A building does not block itself, so it can shift by one cell, and one with a negative
        // cell has no place in this layout. Edges may touch: two of size 3 at x 0 and 3 do not
        // overlap, as 3 < 0 + 3 is false.
        return other.id != building.id && other.area == building.area && at.x >= 0 && cell.x < at.x + otherSize &&
               at.x < cell.x + size && cell.y < at.y + otherSize && at.y < cell.y + size;
    });
}

int32_t Move(Account& account, int64_t id, Cell cell, Layout layout) {
    Structure* building = FindById(account.buildings, id);
    if (!building || (layout != Layout::home && layout != Layout::war))
        return refused;
    // The two layouts are separate, so a move is checked against the cells of its own layout and
    // changes no other.
    const CellOf cellOf = layout == Layout::war ? &Structure::warCell : &Structure::cell;
    if (!Fits(*building, cell, account.buildings, cellOf))
        return placeTaken;
    building->*cellOf = cell;
    return success;
}

/// Pays for the next level and sets a builder to work on it. What takes no time takes no builder.
int32_t StartConstruction(Context& context, Structure& building) {
    Account& me = context.me();
    const BuildingRule& rule = Rules().buildings(building.kind, building.level + 1);
    Resources price = rule.price();
    if (building.kind == BuildingID::workercabin) {
        const size_t owned = me.Count(BuildingID::workercabin);
        // The owner of two cabins pays 500 gems for the next. Build adds the new cabin to the list
        // only later, so it is not counted here. The test keeps the index inside the table.
        price.gems = owned < cabinPrices.size() ? cabinPrices[owned] : 0;
    }
    // On a campaign area everything is finished at once, whatever its build time, and needs no
    // builder.
    const bool takesTime = rule.row.buildTime > 0 && building.area == 0;
    if (takesTime && !me.HasFreeBuilder())
        return noBuilder;
    if (!me.Pay(price))
        return noResources;
    if (takesTime)
        building.doneAt = context.now.AddSeconds(rule.row.buildTime);
    else
        FinishConstruction(me, building);
    return success;
}

int32_t AllowanceAtHome(const Account& account, BuildingID kind) {
    const auto limits = Data::GetBuildingLimits(account.commandCenterLevel(), kind);
    // A kind without limits at this command center level cannot be built at all.
    return limits && account.Count(kind) < limits->count ? success : int32_t{maxLimitReached};
}

/// An area takes ornaments and one power plant, once its gloomfiends are gone.
int32_t AllowanceOnArea(const Account& account, BuildingID kind, int area) {
    if (!IsOpenTo(account, area) || std::ranges::count(account.fiends, area, &Fiend::area))
        return refused;
    const auto isAlike = [&](const Structure& it) { return it.area == area && it.kind == kind; };
    // The first power plant of an area passes here; a second falls through to the rule for
    // ornaments.
    if (kind == BuildingID::powerplant && std::ranges::none_of(account.campaignBuildings, isAlike))
        return success;
    return IsOrnament(kind) ? success : int32_t{maxLimitReached};
}

Answer::Build Build(Context& context, const Request::Build& request) {
    Account& me = context.me();
    const Cell cell{request.x, request.y};
    // Any layout but home means placing a building that already exists. Move accepts the war
    // layout and refuses the rest.
    if (request.layout != Layout::home)
        return {Move(me, request.placingID, cell, request.layout)};

    const BuildingID kind = request.kind;
    // Ornaments may be bought at any level they have, while other buildings start at level 1 at
    // most.
    if (request.level > (IsOrnament(kind) ? Rules().buildings.HighestLevel(kind) : 1))
        return {maxLevel};
    const int32_t allowance =
        request.campaign ? AllowanceOnArea(me, kind, request.campaignID) : AllowanceAtHome(me, kind);
    if (allowance != success)
        return {allowance};

    std::vector<Structure>& buildings = request.campaign ? me.campaignBuildings : me.buildings;
    Structure building{
        .id = context.world.NewID(), .kind = kind, .cell = cell, .area = request.campaign ? request.campaignID : 0};
    // Must come before StartConstruction, which takes the payment.
    if (!Fits(building, cell, buildings, &Structure::cell))
        return {placeTaken};
    if (const int32_t status = StartConstruction(context, building); status != success)
        return {status};
    if (IsOrnament(kind))
        building.level = std::max(request.level, 1);
    // Added only now, so that a refusal above leaves nothing behind on the base.
    buildings.push_back(building);
    return {success};
}

Answer::Replace Replace(Context& context, const Request::Replace& request) {
    const int32_t status = Move(context.me(), request.databaseID, {request.x, request.y}, request.layout);
    // The requested cell is sent back even on refusal, so the status alone tells whether the
    // building moved.
    return {status, request.x, request.y, request.databaseID};
}

Answer::Upgrade Upgrade(Context& context, const Request::Upgrade& request) {
    Structure* building = FindById(context.me().buildings, request.databaseID);
    // A building still under work cannot be upgraded, nor can an ornament, whose level was chosen
    // when it was bought.
    if (!building || building->doneAt || IsOrnament(building->kind))
        return {refused};
    const auto limits = Data::GetBuildingLimits(context.me().commandCenterLevel(), building->kind);
    // The lower limit counts: if the command center allows level 8 but the rules end at 6, level 6
    // is the last.
    if (!limits || building->level >= std::min(limits->maxLevel, Rules().buildings.HighestLevel(building->kind)))
        return {maxLevel};
    return {StartConstruction(context, *building)};
}

Answer::InstantBuild InstantBuild(Context& context, const Request::InstantBuild& request) {
    Account& me = context.me();
    Structure* building = FindById(me.buildings, request.databaseID);
    // Campaign buildings are searched too, so the clearing of an obstacle can also be hastened.
    if (!building)
        building = FindById(me.campaignBuildings, request.databaseID);
    if (!building)
        return {refused};
    // If the work has ended in the meantime, the request succeeds and costs nothing.
    if (building->doneAt) {
        if (!me.Pay(PriceOfHaste(context.now, *building->doneAt)))
            return {noResources};
        // Moving the end to now lets Advance complete the work in the same way as when its time
        // runs out.
        building->doneAt = context.now;
        Advance(me, context.now);
    }
    return {success};
}

Answer::Collect Collect(Context& context, const Request::Collect& request) {
    Structure* building = FindById(context.me().buildings, request.databaseID);
    const Resource product = building ? ProductOf(building->kind) : nullptr;
    if (!product)
        return {request.databaseID, 0};
    Resources harvest;
    // The cast drops the fraction, which stays in the building.
    harvest.*product = static_cast<int>(building->produce);
    // Only what the stock took is subtracted: from 120.7 with room for 100, 100 are collected and
    // 20.7 remain.
    const int collected = context.me().Receive(harvest).*product;
    building->produce -= collected;
    return {request.databaseID, collected};
}

Answer::Boost Boost(Context& context, const Request::Boost& request) {
    Structure* building = FindById(context.me().buildings, request.databaseID);
    if (!building || (!ProductOf(building->kind) && building->kind != BuildingID::barracks))
        return {refused};
    if (!context.me().Pay({.gems = Data::GetBoostResourcesCost(building->kind, building->level)}))
        return {noResources};
    // A running boost is extended, an expired one starts from now: with 20 minutes left, the new
    // end is 80 minutes away.
    building->boostEnd = std::max(building->boostEnd, context.now) + boostTime;
    return {success};
}

/// The obstacles at home are the client's own affair: it only reports the price of clearing one.
void ConsumeObstacleResource(Context& context, const Request::ConsumeObstacleResource& request) {
    int& gold = context.me().stock.gold;
    // The gold stops at zero if the price is higher than the stock, and kinds that are no
    // obstacles are passed over.
    if (IsObstacle(request.kind))
        gold = std::max(0, gold - Rules().buildings(request.kind, 1).price().gold);
}

Answer::CampaignRemove CampaignRemove(Context& context, const Request::CampaignRemove& request) {
    Structure* obstacle = FindById(context.me().campaignBuildings, request.databaseID);
    // An obstacle already being cleared is refused, so it is not paid for twice.
    if (!obstacle || !IsObstacle(obstacle->kind) || obstacle->doneAt || !IsOpenTo(context.me(), obstacle->area))
        return {refused};
    if (!context.me().Pay(Rules().buildings(obstacle->kind, 1).price()))
        return {noResources};
    obstacle->doneAt = context.now + clearingTime;
    return {success};
}

} // namespace

void AddBaseHandlers(Router& router) {
    router.Add(Build);
    router.Add(Replace);
    router.Add(Upgrade);
    router.Add(InstantBuild);
    router.Add(Collect);
    router.Add(Boost);
    router.Add(ConsumeObstacleResource);
    router.Add(CampaignRemove);
}

} // namespace Velmor::Tarrowind::Server
