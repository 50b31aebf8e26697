#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// Gives gems for watching a video.
class UI_GemPack final : public Component {
public:
    Button& button() const { return *_button; }
    /// Turns every gem offer of the shop on or off.
    void SetStatus(bool enabled);

    void Describe(Fields& fields) override;

private:
    void Clicked();
    void GiveGems();
    void AdFailedCallback();

    Data::GemsPack _pack = Data::GemsPack::gem_videoAd;
    Ref<Button> _button;
    Ref<Text> _gemsOffer;
    Ref<Text> _labelText;
};

} // namespace Velmor::Tarrowind
