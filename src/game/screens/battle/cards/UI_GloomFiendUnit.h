#pragma once

#include "game/screens/battle/cards/CountingCard.h"

namespace Velmor::Tarrowind {

/// Counts the gloomfiends of one kind: those still to come, or those killed.
class UI_GloomFiendUnit final : public CountingCard {
public:
    UI_GloomFiendUnit() : CountingCard({.added = "x", .taken = "x", .greys = Greys::whenEmpty}) {}

    void Initialize(Data::GloomFiendID id);
    Data::GloomFiendID id() const { return _id; }

private:
    Data::GloomFiendID _id{};
};

} // namespace Velmor::Tarrowind
