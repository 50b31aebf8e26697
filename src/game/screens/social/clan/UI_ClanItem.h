#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class Emblem;
class Placing;

/// A row of the clan list. A tap asks for the clan's profile.
class UI_ClanItem final : public Component {
public:
    void Initialize(const Data::Clan& clan);

    void Describe(Fields& fields) override;

private:
    void Select();

    Ref<Button> _button;
    Ref<Emblem> _emblem;
    Ref<Placing> _placing;
    Ref<Text> _trophiesText;
    int64_t _clanID = 0;
};

} // namespace Velmor::Tarrowind
