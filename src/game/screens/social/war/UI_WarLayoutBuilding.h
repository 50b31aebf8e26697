#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// A building in the strip of the war layout editor.
class UI_WarLayoutBuilding final : public Component {
public:
    /// The cell on which placing starts; negative until one is chosen.
    int preferedX = -1;
    int preferedY = -1;

    int64_t id() const { return _id; }
    Data::BuildingID globalID() const { return _globalID; }

    void Initialized(const Data::Building& building);
    void Prefer(Vec2i cell);

    void Describe(Fields& fields) override;

private:
    Ref<Image> _icon;
    Ref<Text> _name;
    int64_t _id = 0;
    Data::BuildingID _globalID{};
};

} // namespace Velmor::Tarrowind
