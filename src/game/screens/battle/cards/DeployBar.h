#pragma once

#include "engine/scene/Template.h"
#include "game/screens/battle/cards/DeployButton.h"

namespace Velmor::Tarrowind {

/// A row with a button for each kind of unit, hero and spell, of which one at most is selected.
class DeployBar final : public Component {
public:
    /// A button was pressed, whether or not it had anything left.
    Event<const DeployKind&> kindChosen;

    /// With all that the player has ready, in place of what it held.
    void Fill(const Data::Player& player);
    void Add(DeployKind kind, int64_t databaseID);
    void Clear();

    /// Null for none. It is never empty.
    const Ref<DeployButton>& selected() const { return _selected; }
    /// An empty button leaves nothing selected.
    void Select(DeployKind kind);
    /// The next id of the selected button.
    int64_t Take();

    bool HaveUnitLeftToPlace() const { return HaveLeft<Data::UnitID>(); }
    bool HaveHeroLeftToPlace() const { return HaveLeft<Data::HeroID>(); }
    const std::vector<Ref<DeployButton>>& buttons() const { return _buttons; }

    void Describe(Fields& fields) override;

private:
    template <class Kind>
    bool HaveLeft() const {
        return std::ranges::any_of(_buttons, [](const Ref<DeployButton>& button) {
            return std::holds_alternative<Kind>(button->id()) && button->count() > 0;
        });
    }

    Ref<DeployButton> Find(DeployKind kind) const;
    Ref<DeployButton> MakeButton(DeployKind kind);
    void Deselect();
    void ShowPlaceholders();

    /// For units, heroes and spells.
    std::vector<Template> _templates;
    /// Empty slots, which stand behind the buttons and give way to them.
    std::vector<Ref<Object>> _placeholders;

    std::vector<Ref<DeployButton>> _buttons;
    Ref<DeployButton> _selected;
};

} // namespace Velmor::Tarrowind
