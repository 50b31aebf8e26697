#pragma once

#include "engine/scene/Template.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class UI_WarMember;

/// One clan's page of the war map, with a slot for each position in the war.
class Territory final : public Component {
public:
    /// A new marker on that slot; null when there is no such slot.
    Ref<UI_WarMember> Settle(int warPos);
    void Clear();

    ScrollList& scroll() const;

    void Describe(Fields& fields) override;

private:
    Template _markerTemplate;
    std::vector<Ref<Object>> _slots;
};

} // namespace Velmor::Tarrowind
