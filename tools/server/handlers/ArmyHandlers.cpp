/*
 * Trains units and brews spells by putting them in the account's lists, and cancels them by
 * erasing them from there. Both orders check in turn that the kind is unlocked, that there is room
 * and that the price can be paid, and only then add an entry with its time to go.
 */
#include "data/Rules.h"
#include "protocol/ArmyMessages.h"
#include "server/handlers/Router.h"
#include "server/model/Timers.h"
#include "server/rules/Rulebook.h"

namespace Velmor::Tarrowind::Server {
namespace {

using Answer::success;
using Data::BuildingID;
using enum Answer::Train::Refusal;

/// A second army may wait in the barracks while the first fills the camps.
constexpr int armiesOnOrder = 2;

Resources PriceOf(const auto& row) {
    return {row.requiredGold, row.requiredPower, row.requiredWood, row.requiredGems};
}

Answer::Train Train(Context& context, const Request::Train& request) {
    Account& me = context.me();
    // The tutorial may order its mudclads a moment before the barracks stand.
    const int barracksLevel = std::max(me.LevelOf(BuildingID::barracks), me.Count(BuildingID::barracks) ? 1 : 0);
    if (!Data::IsUnitUnlocked(request.unit, barracksLevel, me.LevelOf(BuildingID::factory)))
        return {unitNotFound};
    const Data::ServerUnit& row = Rules().units(request.unit, me.LevelOf(request.unit)).row;
    // With camps that house 40, the limit is 80: a unit of 5 still fits when 75 are on order, but
    // not when 76 are.
    if (OrderedHousing(me) + row.housing > armiesOnOrder * me.Housing(BuildingID::camp))
        return {noCapacity};
    // Paying comes last, because it takes the resources and a later refusal would lose them.
    if (!me.Pay(PriceOf(row)))
        return {noResources};
    me.units.push_back({context.world.NewID(), request.unit, static_cast<double>(row.trainTime)});
    return {success};
}

Answer::Brew Brew(Context& context, const Request::Brew& request) {
    Account& me = context.me();
    if (!Data::IsSpellUnlocked(request.spell, me.LevelOf(BuildingID::spelllab), me.LevelOf(BuildingID::gloomlab)))
        return {refused};
    const Data::ServerSpell& row = Rules().spells(request.spell, me.LevelOf(request.spell)).row;
    int housing = row.housing;
    // Potions already listed count at the housing of level 1, the new one at that of its present
    // level. Unlike units, they get the lab's capacity only once.
    for (const Potion& spell : me.spells)
        housing += Rules().spells(spell.kind, 1).row.housing;
    if (housing > me.Housing(BuildingID::spelllab))
        return {noCapacity};
    if (!me.Pay(PriceOf(row)))
        return {noResources};
    me.spells.push_back({context.world.NewID(), request.spell, static_cast<double>(row.brewTime)});
    return {success};
}

Answer::CancelTrain CancelTrain(Context& context, const Request::CancelTrain& request) {
    // An id that is not in the list is refused. The stock is left alone.
    return {EraseById(context.me().units, request.databaseID) ? success : refused};
}

Answer::CancelBrew CancelBrew(Context& context, const Request::CancelBrew& request) {
    return {EraseById(context.me().spells, request.databaseID) ? success : refused};
}

} // namespace

void AddArmyHandlers(Router& router) {
    router.Add(Train);
    router.Add(CancelTrain);
    router.Add(Brew);
    router.Add(CancelBrew);
}

} // namespace Velmor::Tarrowind::Server
