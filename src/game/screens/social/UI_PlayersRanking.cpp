/*
 * Shows the ranking one page at a time. Each turn that the page turner reports becomes a request,
 * and the answer rebuilds the rows and tells the turner where it stands.
 */
#include "game/screens/social/UI_PlayersRanking.h"

#include "engine/scene/Fields.h"
#include "game/common/Player.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/common/UI_Animator.h"
#include "game/screens/home/HomeEvents.h"
#include "game/screens/social/parts/PageTurner.h"
#include "game/screens/social/parts/RowList.h"
#include "game/screens/social/ranking/UI_PlayerRank.h"
#include "protocol/SocialMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_PlayersRanking);

void UI_PlayersRanking::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _items, _pages));
    fields.Action("Close", this, &UI_PlayersRanking::Close);
}

void UI_PlayersRanking::OnCreate() {
    _instance = this;
    SetActive(_elements, false);
    homeEvents.openRanking.Subscribe(this, &UI_PlayersRanking::Open);
    _pages->turned.Subscribe(this, [](int page) { Send(Request::PlayersRank{page}); });
    Player::Answered<Answer::PlayersRank>().Subscribe(this, [this](const auto& it) { OpenResponse(it.players); });
}

void UI_PlayersRanking::Open() {
    // Empties the list before the first page arrives, so the rows of an earlier visit are not
    // taken for current ones.
    _items->Clear();
    _pages->OpenClansList(PageTurner::openingPage);
    _active = true;
    _elements->Open();
}

void UI_PlayersRanking::Close() {
    SoundManager::PlaySound(SoundType::UIClick);
    _active = false;
    SetActive(_elements, false);
}

void UI_PlayersRanking::OpenResponse(const Data::PlayersRanking& players) {
    // A page replaces the one before it; without this the rows of successive pages would pile up.
    _items->Clear();
    for (const Data::PlayerRank& player : players.players)
        _items->Add<UI_PlayerRank>().Initialize(player);
    // The page and the count come from the answer, not from what was asked for, and the last
    // argument tells whether the page has players on it.
    _pages->Show(players.page, players.pagesCount, !players.players.empty());
}

} // namespace Velmor::Tarrowind
