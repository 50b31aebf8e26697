#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// A kind of building that the command center still needs, and how many of it.
class UI_RequiredBuilding final : public Component {
public:
    void Initialize(Data::BuildingID id, int count);

    void Describe(Fields& fields) override;

private:
    Ref<Image> _icon;
    Ref<Text> _title;
    Ref<Text> _count;
};

} // namespace Velmor::Tarrowind
