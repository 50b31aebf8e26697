#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// Fills a share of the room that is left in the storages, for gems or for watching a video.
class UI_ResourcePack final : public Component {
public:
    Data::BuyResourcePack pack() const { return _pack; }

    /// Works out the amount and the price, which then stay as they are.
    void Initialize();
    void SetStatus(bool enabled);

    void Describe(Fields& fields) override;

private:
    void Clicked();
    void GiveReward();

    Data::BuyResourcePack _pack{};
    Ref<Button> _button;
    Ref<Text> _resourceText;
    /// A free pack has none.
    Ref<Text> _priceText;
};

} // namespace Velmor::Tarrowind
