#pragma once

#include "engine/graphics/Sprite.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// A place in a ranking: its number, on a medal for the best few.
class Placing final : public Component {
public:
    void Show(int rank);

    void Describe(Fields& fields) override;

private:
    Ref<Text> _rankText;
    Ref<Image> _medal;
    std::vector<const Sprite*> _medals;
};

} // namespace Velmor::Tarrowind
