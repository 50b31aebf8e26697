#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The time that is left of a war's stage.
class WarClock final : public Component {
public:
    void Show(double secondsLeft, bool preparing);
    void ShowEnded();

    void Describe(Fields& fields) override;

private:
    void ShowLabel(std::string_view label);

    Ref<Text> _warTimer;
    Ref<Text> _warTimerText;
};

} // namespace Velmor::Tarrowind
