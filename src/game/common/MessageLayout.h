#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// One prepared panel of the message box.
class MessageLayout final : public Component {
public:
    std::vector<Ref<Text>> texts;
    std::vector<Ref<InputField>> inputs;
    std::vector<Ref<Image>> images;
    std::vector<Ref<Button>> buttons;

    /// Fills as many elements of each kind as there are values for. An empty text or label takes no room.
    void Fill(std::span<const std::string> wording, std::span<const std::string> labels,
              std::span<const Sprite* const> sprites, std::span<const std::string> placeholders);

    void Describe(Fields& fields) override;
};

} // namespace Velmor::Tarrowind
