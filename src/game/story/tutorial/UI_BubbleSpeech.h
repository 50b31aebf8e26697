#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// A speech bubble that stays over a character of the world, and grows and shrinks with the zoom.
class UI_BubbleSpeech final : public Component {
public:
    static Ref<UI_BubbleSpeech> instance() { return _instance; }

    void Show(Ref<Object> character, std::string message);
    /// Closes it two seconds later, whatever it shows by then.
    Routine AutoClose();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void LateUpdate() override;

    static inline Ref<UI_BubbleSpeech> _instance;

    Ref<Object> _elements;
    /// The frame.
    Ref<Widget> _buildingName;
    Ref<Text> _MessageText;
    /// As a share of the screen's height, when zoomed out fully.
    float _buildingNameHeight = 0.06f;
    float _buildingNameAspect = 6;

    Ref<Object> _characterInstance;
};

} // namespace Velmor::Tarrowind
