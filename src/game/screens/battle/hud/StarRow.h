#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The stars of a raid.
class StarRow final : public Component {
public:
    /// Lights the first so many.
    void Show(int stars);

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<Object>> _lit;
};

} // namespace Velmor::Tarrowind
