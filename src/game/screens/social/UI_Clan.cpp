/*
 * Switches the clan screen between a waiting sign and its panels. `Open` puts up the waiting sign,
 * then sends the request that fits the player's membership, and a panel later takes the frame
 * through `ShowOnly`. `_active` lets `Open` double as a refresh and keeps the war countdown from
 * running while the screen is closed.
 */
#include "game/screens/social/UI_Clan.h"

#include "engine/scene/Fields.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/common/UI_Animator.h"
#include "game/screens/home/HomeEvents.h"
#include "game/screens/social/clan/ClanForm.h"
#include "game/screens/social/clan/ClanList.h"
#include "game/screens/social/clan/ClanProfile.h"
#include "game/screens/social/parts/Membership.h"
#include "game/screens/social/war/WarPanel.h"
#include "protocol/SocialMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_Clan);

void UI_Clan::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _waiting, _listPanel, _profilePanel, _createPanel, _warPanel));
    fields.Action("Open", this, &UI_Clan::Open);
    fields.Action("Close", this, &UI_Clan::Close);
    fields.Action("Clans", &ClanList::Request);
    fields.Action("CreateOpen", [this] { _createPanel->CreateOpen(false); });
    fields.Action("Edit", [this] { _createPanel->CreateOpen(true); });
    fields.Action("WarOpen", &WarPanel::Request);
}

void UI_Clan::OnCreate() {
    _instance = this;
    SetActive(_elements, false);
    homeEvents.openClan.Subscribe(this, &UI_Clan::Open);
    Player::Answered<Answer::KickMember>().Subscribe(this, [this](const Answer::KickMember& answer) {
        // Without the `_active` test, a push that arrives while the screen is closed would still
        // play the click sound and clear the panels.
        if (answer.response == Answer::KickMember::pushed && _active)
            Close();
    });
}

void UI_Clan::Update() {
    if (_active)
        _warPanel->CountDown();
}

void UI_Clan::Open() {
    ShowPanel(nullptr);
    if (Membership::OfPlayer().inClan()) {
        Send(Request::OpenClan{});
    } else {
        // `ClanForm` starts from this clan when there is one, so it must be null for a player
        // without a clan to get a blank form.
        profileClan = nullptr;
        ClanList::Request();
    }
    // When a panel goes back through `Open`, the screen is already active and its opening is not
    // played again.
    if (!std::exchange(_active, true))
        _elements->Open();
}

void UI_Clan::Close() {
    SoundManager::PlaySound(SoundType::UIClick);
    _active = false;
    SetActive(_elements, false);
    _profilePanel->Clear();
    _listPanel->Clear();
    _warPanel->Clear();
}

void UI_Clan::ShowOnly(const Component& panel) {
    ShowPanel(&panel);
}

void UI_Clan::ShowPanel(const Component* shown) {
    // Panels are matched by address. A null `shown` equals none of them, so all four are hidden
    // and the waiting sign appears.
    for (const Component* panel :
         std::initializer_list<const Component*>{&*_listPanel, &*_profilePanel, &*_createPanel, &*_warPanel})
        panel->object().SetActive(panel == shown);
    _waiting->SetActive(!shown);
}

} // namespace Velmor::Tarrowind
