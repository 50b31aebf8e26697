#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class ClanForm;
class ClanList;
class ClanProfile;
class UI_Animator;
class WarPanel;

/// The clan screen: a frame that shows one of four panels, and none while it waits for the server. Each panel hears its
/// own answers, and then asks to be shown.
class UI_Clan final : public Component {
public:
    static Ref<UI_Clan> instanse() { return _instance; }

    /// The clan whose profile was shown last; may be null. It outlasts `Close`.
    std::shared_ptr<Data::Clan> profileClan;

    bool isActive() const { return _active; }
    /// Asks for the player's own clan, or for the list if they have none. It is also how a panel goes back.
    void Open();
    void Close();
    void ShowOnly(const Component& panel);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;

    void ShowPanel(const Component* shown);

    static inline Ref<UI_Clan> _instance;

    Ref<UI_Animator> _elements;
    Ref<Object> _waiting;
    Ref<ClanList> _listPanel;
    Ref<ClanProfile> _profilePanel;
    Ref<ClanForm> _createPanel;
    Ref<WarPanel> _warPanel;
    bool _active = false;
};

} // namespace Velmor::Tarrowind
