#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// Shows how a past war ended for the player's clan: a mark, a word and the stars.
class WarOutcome final : public Component {
public:
    void Show(const Data::ClanWarData& war);

    void Describe(Fields& fields) override;

private:
    Ref<Object> _victory;
    Ref<Object> _defeate;
    Ref<Object> _draw;
    Ref<Text> _result;
    Ref<Text> _stars;
    /// Takes the outcome's colour. Without it the word does.
    Ref<Image> _plate;
    Color _drawColor;
};

} // namespace Velmor::Tarrowind
