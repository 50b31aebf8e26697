/*
 * Asks the server for one page of clans at a time and rebuilds the rows from each answer. Turning
 * a page only sends a request; the rows, the pager and the visible screen change when the answer
 * reaches ClansListOpen.
 */
#include "game/screens/social/clan/ClanList.h"

#include "engine/scene/Fields.h"
#include "game/common/Send.h"
#include "game/screens/social/UI_Clan.h"
#include "game/screens/social/clan/UI_ClanItem.h"
#include "game/screens/social/parts/Membership.h"
#include "game/screens/social/parts/PageTurner.h"
#include "game/screens/social/parts/RowList.h"
#include "protocol/SocialMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(ClanList);

void ClanList::Describe(Fields& fields) {
    fields.Add(FIELDS(_clanItems, _pages, _createButton));
}

void ClanList::OnLoaded() {
    _pages->turned.Subscribe(this, [](int page) { Send(Request::GetClans{page}); });
    Player::Answered<Answer::GetClans>().Subscribe(this, [this](const auto& answer) { ClansListOpen(answer.clans); });
}

void ClanList::Request() {
    Send(Request::GetClans{PageTurner::openingPage});
}

void ClanList::Clear() {
    _clanItems->Clear();
}

void ClanList::ClansListOpen(const Data::ClansList& clans) {
    Clear();
    for (const auto& clan : clans.clans)
        _clanItems->Add<UI_ClanItem>().Initialize(*clan);
    // Hidden from a player who already belongs to a clan, and worked out again for each page.
    _createButton->SetActive(!Membership::OfPlayer().inClan());
    _pages->Show(clans.page, clans.pagesCount, !clans.clans.empty());
    UI_Clan::instanse()->ShowOnly(*this);
}

} // namespace Velmor::Tarrowind
