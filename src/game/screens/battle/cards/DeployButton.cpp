/*
 * Gives a deploy button its name and icon from the id it stands for, and turns a press into the
 * chosen event. Three component types share this code and differ only in the options they pass to
 * their base.
 */
#include "game/screens/battle/cards/DeployButton.h"

#include "engine/scene/Fields.h"
#include "game/common/AssetsBank.h"
#include "game/common/SoundManager.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_BattleUnit);
REGISTER_COMPONENT(UI_Hero);
REGISTER_COMPONENT(UI_BattleSpell);

namespace {

// Overloads let the compiler pick the icon source by id type. A new alternative in DeployKind
// needs one too.
const Sprite* IconOf(Data::UnitID id) {
    return AssetsBank::GetUnitIcon(id);
}

const Sprite* IconOf(Data::HeroID id) {
    return AssetsBank::GetHeroIcon(id);
}

const Sprite* IconOf(Data::SpellID id) {
    return AssetsBank::GetSpellIcon(id);
}

} // namespace

void DeployButton::Describe(Fields& fields) {
    CountingCard::Describe(fields);
    fields.Add(FIELDS(_selectEffects));
    fields.Action("Select", this, &DeployButton::Select);
}

void DeployButton::Initialize(DeployKind id) {
    _id = id;
    std::visit([&](auto kind) { ShowKind(std::string(Data::NameOf(kind)), IconOf(kind)); }, id);
}

// Spells skip the click sound here but raise the event all the same.
void DeployButton::Select() {
    if (!isSpell())
        SoundManager::PlaySound(SoundType::UIClick);
    chosen.Raise();
}

} // namespace Velmor::Tarrowind
