#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// A strip of hues beside a square of saturation and value.
class ColorField final : public Component {
public:
    Color color() const;
    void SetColor(Color color);

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;

    void Show();

    Ref<PointerArea> _square;
    Ref<PointerArea> _strip;
    Ref<Widget> _squareHandle;
    Ref<Widget> _stripHandle;
    Ref<Image> _pureHue;
    Ref<Image> _sample;

    /// Each from 0 to 1.
    float _hue = 0;
    float _saturation = 0;
    float _value = 0;
    float _alpha = 1;
};

} // namespace Velmor::Tarrowind
