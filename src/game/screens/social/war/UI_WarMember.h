#pragma once

#include "data/SocialRecords.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// A member's base on the war map.
class UI_WarMember final : public Component {
public:
    Event<UI_WarMember&> selected;

    const Data::ClanMember& data() const { return _data; }

    /// `starsLost` are those of the best attack on the base, if there was one.
    void Initialize(const Data::ClanMember& member, int attacksDone, std::optional<int> starsLost, bool isEnemy);
    void ShowSelected(bool shown) { _selectedEffects->SetActive(shown); }

    void Describe(Fields& fields) override;

private:
    Ref<Image> _image;
    Ref<Text> _name;
    Ref<Object> _selectedEffects;
    /// Marks the player's own base.
    Ref<Object> _ownMark;
    Ref<Object> _bestAttack;
    std::vector<Ref<Object>> _bestAttackStars;
    /// One for each attack that is left.
    std::vector<Ref<Object>> _attacks;
    Data::ClanMember _data;
};

} // namespace Velmor::Tarrowind
