/*
 * Declares a row that keeps one member's id and reports each choice about that member to the
 * roster above it.
 */
#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class PlayerCard;

/// A row of the `WarRoster`.
class UI_WarMemberSelect final : public Component {
public:
    void Initialize(const Data::ClanMember& member);

    void Describe(Fields& fields) override;

private:
    void Pick(bool isIn);

    Ref<PlayerCard> _card;
    Ref<Object> _in;
    Ref<Object> _out;
    Ref<Object> _highlight;
    int64_t _id = 0;
};

} // namespace Velmor::Tarrowind
