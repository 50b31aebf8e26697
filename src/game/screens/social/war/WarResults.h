#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class Emblem;
class WarOutcome;

/// The verdict that opens the report of a war.
class WarResults final : public Component {
public:
    void Show(const Data::ClanWarData& war);

    void Describe(Fields& fields) override;

private:
    Ref<WarOutcome> _outcome;
    Ref<Emblem> _reportClan1;
    Ref<Emblem> _reportClan2;
};

} // namespace Velmor::Tarrowind
