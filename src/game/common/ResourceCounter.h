#pragma once

#include "game/common/PlayerEvents.h"

namespace Velmor::Tarrowind {

/// Shows how much of one resource the player has, and follows `Player` by itself:
///
///     <Row component="ResourceCounter" resource="gold" display="home"> with _text, and perhaps _icon and _bar
class ResourceCounter final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;

    void Show(ResourceDisplay display, const Amounts& before);
    void Announce();
    void IncrementText(int startValue, int endValue, float duration);

    ResourceKind _resource = ResourceKind::gold;
    ResourceDisplay _display = ResourceDisplay::home;
    Ref<Text> _text;
    Ref<Object> _icon;
    /// Its fill is the share of the capacity that is taken.
    Ref<Image> _bar;
};

} // namespace Velmor::Tarrowind
