#pragma once

#include "game/world/building/BuildingPart.h"

namespace Velmor::Tarrowind {

class UI_Button;
class UI_CollectText;

/// The collect button of a producer, and what a tap on it does.
class Collector final : public BuildingPart {
public:
    static constexpr float cooldownSeconds = 60;

    /// How many pieces fly out of a store that is this full.
    static int BurstFor(int currentStorage, int totalStorage);

    void CreateWidgets();
    /// Once a frame.
    void Refresh();
    void HideButton();

    void Collect();
    /// The server's answer.
    void Collected(int amount);

    void Describe(Fields& fields) override;

private:
    void OnDestroy() override;

    /// What waits to be collected, in the record.
    int& storage() const;
    int capacity() const;

    ResourceKind _resource = ResourceKind::gold;
    std::optional<SoundType> _collectSound;

    Ref<UI_Button> _collectButton;
    Ref<UI_CollectText> _collectText;
    bool _collecting = false;
    Task _cooldown;
};

} // namespace Velmor::Tarrowind
