#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// One line of the unit card, with its value for every kind of unit.
class UnitStat final : public Component {
public:
    void Show(Data::UnitID id);

    void Describe(Fields& fields) override;

private:
    /// By `UnitID`. A line has one of the two.
    std::vector<float> _values;
    std::vector<std::string> _words;
    std::string _prefix;
    /// The value that fills half of the bar. No value fills all of it.
    float _half = 1;

    Ref<Text> _label;
    Ref<Image> _bar;
};

} // namespace Velmor::Tarrowind
