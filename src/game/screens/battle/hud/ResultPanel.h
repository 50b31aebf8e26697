#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The panel at the end of a battle, in its look for a victory or for a defeat.
class ResultPanel final : public Component {
public:
    void Show(bool victory);

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<Object>> _victoryLooks;
    std::vector<Ref<Object>> _defeatLooks;
};

} // namespace Velmor::Tarrowind
