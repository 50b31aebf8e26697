/*
 * Declares a component that shows gold, power and wood in three separate texts, set together by
 * one call.
 */
#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// Three amounts of loot.
class ResourceTexts final : public Component {
public:
    void Show(int gold, int power, int wood);

    void Describe(Fields& fields) override;

private:
    Ref<Text> _goldText;
    Ref<Text> _powerText;
    Ref<Text> _woodText;
};

} // namespace Velmor::Tarrowind
