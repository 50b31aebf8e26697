/*
 * Shows one line of the unit card, either as a translated word or as a number behind a prefix,
 * with a bar if the line has one.
 */
#include "game/screens/home/UnitStat.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UnitStat);

void UnitStat::Describe(Fields& fields) {
    fields.Add(FIELDS(_values, _words, _prefix, _half, _label));
    fields.Optional(FIELDS(_bar));
}

void UnitStat::Show(Data::UnitID id) {
    const auto index = static_cast<size_t>(id);
    if (index < _words.size())
        return _label->SetTranslated(_words[index]);

    // A kind past the end of both lists reads as 0.
    const float value = index < _values.size() ? _values[index] : 0;
    _label->SetText(fmt::format("{}{}", _prefix, value));
    // With `_half` at 50, a value of 50 fills 0.5 and 150 fills 0.75.
    if (_bar)
        _bar->SetFill(value / (value + _half));
}

} // namespace Velmor::Tarrowind
