/*
 * Turns rows of the price tables into Amounts and reduces such a price to the single resource that
 * a tag shows. ShownCost::Of picks it, Show draws it and affordable compares it with the player's
 * stock, while TintPrice only colours by the result it is given.
 */
#include "game/common/Price.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/AssetsBank.h"
#include "game/common/Player.h"

namespace Velmor::Tarrowind {

Amounts PriceOf(const Data::ServerBuilding& row) {
    return {row.requiredGold, row.requiredPower, row.requiredGloomWood, row.requiredGems};
}

Amounts PriceOf(const Data::ServerUnit& row) {
    return {row.requiredGold, row.requiredPower, row.requiredWood, row.requiredGems};
}

Amounts PriceOf(const Data::ServerSpell& row) {
    return {row.requiredGold, row.requiredPower, row.requiredWood, row.requiredGems};
}

ShownCost ShownCost::Of(const Amounts& price) {
    // With 0 gold, 50 power and 20 wood the tag shows 50 power. Gems are not tested, so a free
    // price shows 0 gems.
    for (const ResourceKind resource : {ResourceKind::gold, ResourceKind::power, ResourceKind::wood})
        if (price[resource] > 0)
            return {resource, price[resource]};
    return {ResourceKind::gems, price.gems};
}

bool ShownCost::affordable() const {
    return Player::instanse()->resources()[resource] >= amount;
}

void ShownCost::Show(Image& icon, Text& label) const {
    icon.SetSprite(AssetsBank::GetResourceIcon(resource));
    label.SetText(std::to_string(amount));
}

void TintPrice(Text& label, bool affordable) {
    label.SetColor(affordable ? Colors::white : Color{1, 0, 0, 1});
}

} // namespace Velmor::Tarrowind
