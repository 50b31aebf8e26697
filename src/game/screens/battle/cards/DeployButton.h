#pragma once

#include "game/screens/battle/cards/CountingCard.h"

#include <variant>

namespace Velmor::Tarrowind {

/// In the order in which their buttons stand.
using DeployKind = std::variant<Data::UnitID, Data::HeroID, Data::SpellID>;

/// A card of the deploy bar, which can be chosen.
class DeployButton : public CountingCard {
public:
    Event<> chosen;

    void Initialize(DeployKind id);
    const DeployKind& id() const { return _id; }
    bool isSpell() const { return std::holds_alternative<Data::SpellID>(_id); }

    /// Asks its bar to select it.
    void Select();
    void Highlight() { _selectEffects->SetActive(true); }
    void Deselect() { _selectEffects->SetActive(false); }

    void Describe(Fields& fields) override;

protected:
    using CountingCard::CountingCard;

private:
    Ref<Object> _selectEffects;
    DeployKind _id;
};

class UI_BattleUnit final : public DeployButton {
public:
    UI_BattleUnit() : DeployButton({.added = "x", .taken = "", .greys = Greys::whenEmpty}) {}
};

class UI_Hero final : public DeployButton {
public:
    UI_Hero() : DeployButton({.added = "x", .taken = "", .greys = Greys::whenTaken}) {}
};

class UI_BattleSpell final : public DeployButton {
public:
    UI_BattleSpell() : DeployButton({.added = "", .taken = "x", .greys = Greys::never}) {}
};

} // namespace Velmor::Tarrowind
