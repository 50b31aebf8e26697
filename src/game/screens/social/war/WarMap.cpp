/*
 * Lays out one war, running or past, on a home and an enemy page. `Show` takes the war and
 * rebuilds the markers, the clock and the panels from it. `CountDown` then works out the time left
 * on each call and moves the stage on when that runs out, until `Forget` drops the war.
 */
#include "game/screens/social/war/WarMap.h"

#include "engine/scene/Fields.h"
#include "game/common/SoundManager.h"
#include "game/screens/social/UI_Clan.h"
#include "game/screens/social/UI_WarLayout.h"
#include "game/screens/social/parts/Emblem.h"
#include "game/screens/social/parts/Membership.h"
#include "game/screens/social/war/Territory.h"
#include "game/screens/social/war/UI_WarMember.h"
#include "game/screens/social/war/WarClock.h"
#include "game/screens/social/war/WarOrders.h"
#include "game/screens/social/war/WarPages.h"
#include "game/screens/social/war/WarPanel.h"
#include "game/screens/social/war/WarResults.h"
#include "game/screens/social/war/WarStage.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(WarMap);

namespace {

/// None for a base that nobody has attacked.
std::optional<int> MostStarsAgainst(int64_t defender, const std::vector<Data::ClanWarAttack>& attacks) {
    // An empty optional ranks below any value, so the first attack found always counts, even with
    // 0 stars. Attacks of 1, 3 and 2 stars give 3.
    std::optional<int> best;
    for (const Data::ClanWarAttack& attack : attacks)
        if (attack.defender == defender)
            best = std::max(best, std::optional(attack.stars));
    return best;
}

} // namespace

void WarMap::Describe(Fields& fields) {
    fields.Add(FIELDS(_pages, _clock, _orders, _mapReportPanel, _warClan1, _warClan2, _mapNormalPanel, _warMapBack,
                      _warEditLayout, _viewReportButton));
    fields.Action("WarEnemy", [this] { _pages->WarEnemy(); });
    fields.Action("WarHome", [this] { _pages->WarHome(); });
    fields.Action("EditLayout", &WarMap::EditLayout);
    fields.Action("ViewWarResults", [this] { ShowResults(true); });
    fields.Action("ConfirmWarResults", [this] { ShowResults(false); });
}

void WarMap::Show(std::shared_ptr<Data::ClanWarData> war, bool isReport) {
    // `Settle` adds to a slot without emptying it, so markers left from the last war would stand
    // under the new ones.
    ClearMarkers();
    _warData = std::move(war);
    const WarStage stage = StageOf(*_warData);

    // Goes before `PlaceMarkers`, which stores the player's own attack count in `_orders`.
    _orders->Reset(stage == WarStage::battle && !isReport);
    // Clan 1 settles on the home page and clan 2 on the enemy's. Each call also takes the opposing
    // clan, whose attacks tell the stars lost.
    PlaceMarkers(_pages->home(), *_warData->clan1, *_warData->clan2);
    PlaceMarkers(_pages->enemy(), *_warData->clan2, *_warData->clan1);
    _warClan1->Show(*_warData->clan1);
    _warClan2->Show(*_warData->clan2);
    _warEditLayout->SetActive(stage == WarStage::preparation);
    _viewReportButton->SetActive(isReport);

    // Only a starting text: while a war still runs, the next `CountDown` writes the time over it.
    _clock->ShowEnded();
    if (isReport)
        _mapReportPanel->Show(*_warData);
    ShowResults(isReport);
    _pages->Reset();
}

void WarMap::Forget() {
    ClearMarkers();
    _warData = nullptr;
}

void WarMap::ClearMarkers() {
    _pages->home().Clear();
    _pages->enemy().Clear();
}

void WarMap::PlaceMarkers(Territory& territory, const Data::Clan& clan, const Data::Clan& foe) {
    // Told by address, so the territory must be one of the two that `_pages` holds.
    const bool isEnemy = &territory == &_pages->enemy();
    for (const Data::ClanMember& member : clan.members) {
        // A clan's list can also hold members who are not in this war.
        if (member.warID != _warData->id)
            continue;
        const Ref<UI_WarMember> marker = territory.Settle(member.warPos);
        if (!marker) {
            spdlog::error("There is somthing wrong with positions.");
            continue;
        }
        const auto attacksDone =
            static_cast<int>(std::ranges::count(clan.war.attacks, member.id, &Data::ClanWarAttack::attacker));
        if (member.id == Membership::OfPlayer().accountID)
            _orders->playerAttacksCount = attacksDone;
        marker->Initialize(member, attacksDone, MostStarsAgainst(member.id, foe.war.attacks), isEnemy);
        marker->selected.Subscribe(&*_orders, &WarOrders::SelectWarMember);
    }
}

void WarMap::ShowResults(bool shown) {
    _warMapBack->SetActive(!shown);
    _mapNormalPanel->SetActive(!shown);
    SetActive(_mapReportPanel, shown);
}

void WarMap::CountDown() {
    // Relies on the order of `WarStage`: `ended` and whatever ranks below it have no time to
    // count.
    if (!_warData || StageOf(*_warData) <= WarStage::ended)
        return;
    // A reference into the shared record, so a stage set below is seen by whoever else holds the
    // war.
    Data::ClanWar& war = _warData->clan1->war;
    const bool preparing = StageOf(*_warData) == WarStage::preparation;
    // Both stages are measured from `war.start`. If each took 24 hours, preparation would end
    // after 24 and the battle after 48.
    const std::chrono::hours length(Data::clanWarPrepHours + (preparing ? 0 : Data::clanWarBattleHours));
    const double secondsLeft = Player::instanse()->data->nowTime.SecondsUntil(war.start + length);

    if (secondsLeft > 0) {
        _clock->Show(secondsLeft, preparing);
    } else if (preparing) {
        war.stage = static_cast<int32_t>(WarStage::battle);
        WarPanel::Request();
    } else {
        // The end of the battle is settled here without a request, unlike the end of preparation.
        war.stage = static_cast<int32_t>(WarStage::ended);
        _clock->ShowEnded();
        _mapNormalPanel->SetActive(false);
    }
}

void WarMap::EditLayout() {
    SoundManager::PlaySound(SoundType::UIClick);
    UI_WarLayout::instanse()->SetStatus(true);
    UI_Clan::instanse()->Close();
}

} // namespace Velmor::Tarrowind
