#pragma once

#include "game/common/Amounts.h"
#include "game/common/Prelude.h"

// The prices in the server's tables. `Player::CanAfford` tests one whole.
namespace Velmor::Tarrowind {

Amounts PriceOf(const Data::ServerBuilding& row);
Amounts PriceOf(const Data::ServerUnit& row);
Amounts PriceOf(const Data::ServerSpell& row);

/// Of the row of a unit, a spell or a hero.
template <class Row>
Amounts ResearchPriceOf(const Row& row) {
    return {row.researchGold, row.researchPower, row.researchWood, row.researchGems};
}

/// The one part of a price that a price tag has room for.
struct ShownCost {
    ResourceKind resource = ResourceKind::gems;
    int amount = 0;

    /// The first of gold, power and wood that is above 0, or else the gems.
    static ShownCost Of(const Amounts& price);

    /// Whether the player has this much, whatever else the price asks for.
    bool affordable() const;
    void Show(Image& icon, Text& label) const;
};

/// Makes a price white if the player can pay it, and red if not.
void TintPrice(Text& label, bool affordable);

} // namespace Velmor::Tarrowind
