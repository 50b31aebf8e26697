/*
 * Decides which of four panels stands for the state of the clan's war and keeps the others hidden.
 * Answers drive it: an opened war or a report goes through WarOpen, while a started or cancelled
 * search only triggers a fresh request, whose answer then changes the panel. The player's own
 * presses lead to the roster, back from it, or to a cancel request.
 */
#include "game/screens/social/war/WarPanel.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/Language.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/screens/social/UI_Clan.h"
#include "game/screens/social/parts/Membership.h"
#include "game/screens/social/parts/PlayerTexts.h"
#include "game/screens/social/war/WarMap.h"
#include "game/screens/social/war/WarRoster.h"
#include "protocol/SocialMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(WarPanel);

void WarPanel::Describe(Fields& fields) {
    fields.Add(FIELDS(_warNormalPanel, _warStart, _warMembersPanel, _warSearchPanel, _warSearchStarter, _warSearchCount,
                      _warCancel, _warMapPanel));
    fields.Action("WarSearchStart", this, &WarPanel::WarSearchStart);
    fields.Action("WarMembersBack", [this] { ShowOnly(*_warNormalPanel); });
    fields.Action("WarSearchCancel", &WarPanel::WarSearchCancel);
}

void WarPanel::OnLoaded() {
    Player::Answered<Answer::OpenWar>().Subscribe(this, [this](const auto& answer) { WarOpen(answer.war, false); });
    Player::Answered<Answer::WarReport>().Subscribe(this, [this](const auto& answer) { WarOpen(answer.war, true); });
    // These answers are taken as news only. What to show comes from the OpenWar answer that
    // Refresh asks for.
    Player::Answered<Answer::StartWar>().Subscribe(this, [](const auto&) { Refresh(); });
    Player::Answered<Answer::CancelWar>().Subscribe(this, [](const auto&) { Refresh(); });
    Player::Answered<Answer::WarStarted>().Subscribe(this, [](const auto&) { WarStarted(); });
}

void WarPanel::Request() {
    Send(Request::OpenWar{});
}

void WarPanel::Refresh() {
    Player::instanse()->RushSyncRequest();
    Request();
}

void WarPanel::WarStarted() {
    // With the clan screen closed nothing is requested, because WarOpen would end by bringing this
    // panel up there.
    if (UI_Clan::instanse()->isActive())
        Refresh();
}

void WarPanel::CountDown() {
    _warMapPanel->CountDown();
}

void WarPanel::Clear() {
    _warMembersPanel->Clear();
    _warMapPanel->ClearMarkers();
}

void WarPanel::WarOpen(std::shared_ptr<Data::ClanWarData> data, bool isReport) {
    // The map needs both clans, so a war that lacks one is treated like no war. The data is moved
    // into the map here, and only the other branch may still read it.
    if (data && data->id > 0 && data->clan1 && data->clan2) {
        _warMapPanel->Show(std::move(data), isReport);
        ShowOnly(_warMapPanel->object());
    } else {
        _warMapPanel->Forget();
        // Rank decides two things: without it the start button is hidden, while the cancel button
        // stays visible but dead.
        const bool mayCommand = Membership::OfPlayer().May(Data::clanRanksWithWarPermission);
        _warStart->SetActive(mayCommand);
        _warCancel->SetInteractable(mayCommand);
        if (data && data->searching)
            ShowSearch(*data);
        else
            ShowOnly(*_warNormalPanel);
    }
    UI_Clan::instanse()->ShowOnly(*this);
}

void WarPanel::ShowSearch(const Data::ClanWarData& search) {
    const std::string starter = DecodedName(search.starter);
    _warSearchStarter->SetText(text("Search started by " + starter, "جست و جو توسط " + starter + " شروع شده"));
    _warSearchCount->SetText(Versus(search.count));
    ShowOnly(*_warSearchPanel);
}

void WarPanel::ShowOnly(const Object& shown) {
    // Panels are compared by address, so the argument must be one of these four objects; another
    // one would leave all of them hidden.
    for (Object* panel : {&*_warNormalPanel, &_warMembersPanel->object(), &*_warSearchPanel, &_warMapPanel->object()})
        panel->SetActive(panel == &shown);
}

void WarPanel::WarSearchStart() {
    // The candidates come from the clan profile that is loaded. Until there is one the press does
    // nothing, not even a sound.
    const auto& clan = UI_Clan::instanse()->profileClan;
    if (!clan)
        return;
    SoundManager::PlaySound(SoundType::UIClick);
    _warMembersPanel->Offer(clan->members);
    ShowOnly(_warMembersPanel->object());
}

void WarPanel::WarSearchCancel() {
    SoundManager::PlaySound(SoundType::UIClick);
    Send(Request::CancelWar{});
}

} // namespace Velmor::Tarrowind
