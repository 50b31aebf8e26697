#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class Placing;
class PlayerCard;

/// A row of the players' ranking.
class UI_PlayerRank final : public Component {
public:
    void Initialize(const Data::PlayerRank& player);

    void Describe(Fields& fields) override;

private:
    Ref<PlayerCard> _card;
    Ref<Placing> _placing;
    /// Marks the player's own row.
    Ref<Object> _highlight;
};

} // namespace Velmor::Tarrowind
