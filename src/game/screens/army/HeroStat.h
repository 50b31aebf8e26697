#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// One line of the portal's offer: a value of the hero, and what the next level adds to it.
class HeroStat final : public Component {
public:
    /// The bars are full at `highest`. Without a highest level they are empty; at a highest of 0 they stay as they are.
    void Show(float current, float next, std::optional<float> highest);

    void Describe(Fields& fields) override;

private:
    /// The same in every language.
    std::string _caption;
    Ref<Text> _text;
    Ref<Image> _oldFill;
    Ref<Image> _newFill;
};

} // namespace Velmor::Tarrowind
