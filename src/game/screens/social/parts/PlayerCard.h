#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The name, level and trophies by which every list shows a player.
class PlayerCard final : public Component {
public:
    void Show(std::string_view name, int level, int trophies);

    void Describe(Fields& fields) override;

private:
    Ref<Text> _nameText;
    Ref<Text> _levelText;
    Ref<Text> _trophiesText;
};

} // namespace Velmor::Tarrowind
