#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

enum class Speaker { Builder, Hero };

/// Speaks the tutorial's lines, which are English in every language, through the message box.
class TutorialDialogue final : public Component {
public:
    /// Ends when the player has tapped the line away. It waits its turn behind other lines and boxes, and comes back
    /// after a box that displaced it; behind a box that ends the session it waits for ever.
    Routine Say(Speaker speaker, std::string line);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    bool isScreenFree() const;
    static void closeMessage();
    void Open(Speaker speaker, const std::string& line);

    const Sprite* _Builder = nullptr;
    const Sprite* _Hero = nullptr;
    Ref<Object> _loadingScreen;

    bool _speaking = false;
    bool _pressed = false;
};

} // namespace Velmor::Tarrowind
