/*
 * Runs two timed jobs for one hero, the research that raises its level and its summon. Initialize
 * paints the maximum, a running research or an offer, and takes a running research up in
 * _researching; _summon holds a running summon. Update follows both, with the screen open or
 * closed, until ResearchingComplete or CompleteTask clears them. The start of a summon is also
 * kept in Settings, from which ResumeSummon takes it up again.
 */
#include "game/screens/army/UI_SummonPortal.h"

#include "data/Rules.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/AssetsBank.h"
#include "game/common/Player.h"
#include "game/common/Price.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/common/Tools.h"
#include "game/common/Tutorial.h"
#include "game/common/UI_Animator.h"
#include "game/screens/army/HeroStat.h"
#include "game/screens/home/HomeEvents.h"
#include "game/screens/home/UI_Main.h"
#include "game/world/actors/Hero.h"
#include "game/world/building/Building.h"
#include "game/world/building/BuildingLook.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/overlay/UI_Bar.h"
#include "protocol/ArmyMessages.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_SummonPortal);

namespace {

/// Long enough for the base to stand.
constexpr float secondsToResume = 5;
/// The level at which the bars of the offer are full.
constexpr int fullLevel = 10;

// SummonHero writes the 1 as it sends its request, so this turns true without waiting for an
// answer.
bool IsSummoned() {
    return Settings::GetInt(Tutorial::Key::heroSummoned) == 1;
}

// Begins anew with each launch, so a stored reading can lie ahead of the present one.
float RunClock() {
    return static_cast<float>(Time::sinceLaunch());
}

std::string Capitals(std::string name) {
    for (char& letter : name)
        letter = static_cast<char>(std::toupper(letter));
    return name;
}

void ShowSummon(float progress) {
    if (const Ref<Building> portal = UI_SummonPortal::portal())
        portal->look().ShowProgress(progress);
}

} // namespace

// Searches from the back, so the last portal that is not marked as scout counts; null if there is
// none.
Ref<Building> UI_SummonPortal::portal() {
    const auto& buildings = BuildGrid::instanse()->buildings;
    const auto found = std::find_if(buildings.rbegin(), buildings.rend(), [](const Ref<Building>& building) {
        return building->id == Data::BuildingID::portal && !building->scout;
    });
    return found != buildings.rend() ? *found : nullptr;
}

void UI_SummonPortal::Describe(Fields& fields) {
    fields.Add(FIELDS(_id, _taskDuration, _elements, _SummonButton, _UpgradeButton, _offerPanel, _maxPanel,
                      _researchingPanel, _titleText, _upgradeTime, _requiredTimeRemaining, _levelText, _resourceText,
                      _heroIcon, _resourceIcon, _DamagePerSecond, _Hitpoints, _RegenerationTime));
    fields.Action("Close", this, &UI_SummonPortal::Close);
    fields.Action("Summon", this, &UI_SummonPortal::StartSummon);
    fields.Action("Upgrade", this, &UI_SummonPortal::upgradeHero);
}

void UI_SummonPortal::OnCreate() {
    _instance = this;
    homeEvents.openHeroUpgrade.Subscribe(this, [this] { SetStatus(true); });
    homeEvents.finishHeroUpgrade.Subscribe(this, &UI_SummonPortal::InstantResearch);
    homeEvents.summonHero.Subscribe(this, &UI_SummonPortal::StartSummon);
    // The event is answered through its reference parameter.
    homeEvents.heroUpgradeCost.Subscribe(this, [this](int& gems) { gems = UpgradeCost(); });

    // Shared by both instant answers; one without success leaves the research running.
    const auto finished = [this](const auto& answer) {
        if (answer.status == Answer::success)
            ResearchingComplete();
    };
    Player::Answered<Answer::InstantResearch>().Subscribe(this, finished);
    Player::Answered<Answer::InstantHeroUpgrade>().Subscribe(this, finished);
    Player::Answered<Answer::Research>().Subscribe(this, &UI_SummonPortal::ResearchResponse);
}

void UI_SummonPortal::Start() {
    After(secondsToResume, [this] { Resume(); });
}

void UI_SummonPortal::Resume() {
    // Only the end of a research that is followed raises the level here, so one from an earlier session is taken up.
    if (subject().runningUntil() && !_researching)
        Initialize();
    tutorial().OnceClaimed(this, [this] { ResumeSummon(); });
}

void UI_SummonPortal::ResumeSummon() {
    if (_summon || !Settings::HasKey(taskStartTime_key))
        return;
    // A start that lies ahead is from an earlier launch, and the summon begins anew.
    const float startTime = std::min(Settings::GetFloat(taskStartTime_key), RunClock());
    // With a duration of 60 and a start stored at 100, a clock of 130 leaves 30 seconds to go, and
    // a clock of 170 drops the key. A start stored at 500 is cut to the clock's 130, so the full
    // 60 seconds follow.
    if (RunClock() - startTime >= _taskDuration)
        Settings::DeleteKey(taskStartTime_key);
    else if (!IsSummoned())
        RunSummon(startTime, false);
}

void UI_SummonPortal::Update() {
    // FollowResearch and FollowSummon read their optional unchecked and rely on these tests.
    if (_researching)
        FollowResearch();
    if (_summon)
        FollowSummon();
}

void UI_SummonPortal::SetStatus(bool status) {
    if (status)
        UI_Main::instanse()->SetStatus(false);
    // Closing repaints as well, which also takes up a running research or drops one that is over.
    Initialize();
    if (status)
        _elements->Open();
    else
        _elements->Close();
    _isOpen = status;
}

void UI_SummonPortal::Close() {
    SoundManager::PlaySound(SoundType::UIClick);
    SetStatus(false);
    UI_Main::instanse()->SetStatus(true);
}

std::shared_ptr<Data::Hero> UI_SummonPortal::heroRecord() const {
    const auto& heroes = Player::instanse()->data->heroes;
    // Searched from the back, so the last of several records with this id counts.
    const auto record = std::ranges::find(heroes.rbegin(), heroes.rend(), _id, &Data::Hero::id);
    return record != heroes.rend() ? *record : nullptr;
}

void UI_SummonPortal::Initialize() {
    const std::shared_ptr<Data::Hero> hero = heroRecord();
    // Hands the hero in the world the present record, so that it does not go on with an older one.
    if (const Ref<Building> home = portal(); home && home->currentHero && hero)
        home->currentHero->data = hero;
    _titleText->SetText(Capitals(Data::NameOf(_id)));
    if (const Sprite* icon = AssetsBank::GetHeroIcon(_id))
        _heroIcon->SetSprite(icon);

    const auto& table = Player::instanse()->initializationData->serverHeros;
    const int nextLevel = subject().level() + 1;
    // The maximum is reached when the table has no row for the next level: a hero at level 9 needs
    // a row for level 10.
    const auto next =
        std::ranges::find_if(table, [&](const auto& row) { return row->id == _id && row->level == nextLevel; });
    const bool atMaximum = next == table.end();
    // Not asked for at the maximum, so next points to a row whenever end or offered holds, and the
    // code below may read it.
    const std::optional<Data::DateTime> end = atMaximum ? std::nullopt : subject().runningUntil();
    const bool offered = !atMaximum && !end;

    // Emptied first and set again only if a research runs, so in the other states Update has
    // nothing to follow.
    _researching.reset();
    _maxPanel->SetActive(atMaximum);
    _researchingPanel->SetActive(end.has_value());
    _offerPanel->SetActive(offered);
    _UpgradeButton->SetInteractable(offered);
    // The offer itself shows without a hero record, but the button needs one.
    SetActive(_UpgradeButton, offered && hero);
    _SummonButton->SetActive(!IsSummoned());

    if (end) {
        _requiredTimeRemaining->SetText("");
        // The total comes from the next level's row, and the portal's bar measures the remaining
        // time against it.
        _researching = Research{*end, (*next)->researchTime};
    } else if (offered) {
        // The row just before the next one is taken as the current level's, which relies on the
        // table listing a hero's rows side by side in rising order. The first row has none before
        // it and passes null.
        ShowOffer(next != table.begin() ? next[-1].get() : nullptr, **next, next + 1 != table.end());
    }
}

// Fills in as much as the rows allow: time and price need only the next row, the required level
// needs the current one, and the bars need withStats too.
void UI_SummonPortal::ShowOffer(const Data::ServerHero* current, const Data::ServerHero& next, bool withStats) {
    _upgradeTime->SetText(Tools::SecondsToTimeFormat(next.researchTime));
    ShownCost::Of(ResearchPriceOf(next)).Show(*_resourceIcon, *_resourceText);
    if (!current)
        return;
    _levelText->SetText(fmt::format("COMMAND CENTER LEVEL REQUIRED: {}", current->center_level_req));
    if (!withStats)
        return;

    // If this row is absent, HeroStat gets no highest value and empties its bars.
    const auto maxHeroData = Player::instanse()->GetServerHero(_id, fullLevel);
    // Takes a pointer to a member, so that the same field is read from the current, the next and
    // the full row.
    const auto show = [&](HeroStat& stat, auto value) {
        stat.Show(current->*value, next.*value,
                  maxHeroData ? std::optional<float>((*maxHeroData).*value) : std::nullopt);
    };
    show(*_DamagePerSecond, &Data::ServerHero::damage);
    show(*_Hitpoints, &Data::ServerHero::health);
    show(*_RegenerationTime, &Data::ServerHero::regenerationTime);
}

void UI_SummonPortal::upgradeHero() {
    SoundManager::PlaySound(SoundType::UpgradeStart);
    // Changes nothing on the screen; that waits for a successful answer in ResearchResponse.
    Send(Request::Research{Data::ResearchType::hero, Data::NameOf(_id)});
}

void UI_SummonPortal::InstantResearch() {
    Send(Request::InstantResearch{Data::ResearchType::hero, Data::NameOf(_id)});
}

void UI_SummonPortal::ResearchResponse(const Answer::Research& answer) {
    // Initialize reads the running research from the player's entries and not from this answer, so
    // the entry must be up to date by now.
    if (answer.status == Answer::success && _isOpen && answer.research->type == Data::ResearchType::hero)
        Initialize();
}

void UI_SummonPortal::FollowResearch() {
    const double left = Player::instanse()->data->nowTime.SecondsUntil(_researching->end);
    // Returns at once, since ResearchingComplete may clear _researching, which the rest still
    // reads.
    if (left <= 0)
        return ResearchingComplete();

    const std::string time = Tools::SecondsToTimeFormat(left);
    _requiredTimeRemaining->SetText("RESEARCH REMAINING TIME: " + time);
    // A record read before its clock was set puts the end centuries away.
    _upgradeCost = Data::GetInstantBuildRequiredGems(static_cast<int>(std::min<double>(left, INT32_MAX)));
    // The bar shows the share that is done: with 30 of 120 seconds left it stands at 0.75. The
    // lower limit of 1 on the total prevents a division by zero.
    if (const Ref<Building> home = portal()) {
        // Set on each update, so a portal that appears during the research is marked too.
        home->heroUpgrading = true;
        if (home->UpgradeBar)
            home->UpgradeBar->Show(static_cast<float>(1 - left / std::max(_researching->totalSeconds, 1)), time);
    }
}

void UI_SummonPortal::ResearchingComplete() {
    // The answer to an instant finish may come just after the natural end.
    if (!std::exchange(_researching, std::nullopt))
        return;
    // The request needs the record's databaseID; without a record the level below is raised all
    // the same.
    if (const auto hero = heroRecord())
        Send(Request::HeroUpgrade{hero->databaseID});
    if (Data::Research* entry = subject().entry()) {
        ++entry->level;
        // An instant finish comes while the end still lies ahead. Moving it to the present keeps
        // Initialize below from taking the same research up again.
        entry->end = Player::instanse()->data->nowTime;
    }
    // Takes back the mark that FollowResearch sets; with _researching empty, no update sets it
    // again.
    if (const Ref<Building> home = portal())
        home->heroUpgrading = false;
    // Has to follow the raise, so that it offers the level after it: a hero going from 4 to 5 is
    // now offered 6.
    Initialize();
}

void UI_SummonPortal::StartSummon() {
    if (IsSummoned())
        return;
    // Stored so that ResumeSummon can find the start again if this object is gone before the
    // summon ends.
    Settings::SetFloat(taskStartTime_key, RunClock());
    RunSummon(RunClock(), true);
}

void UI_SummonPortal::RunSummon(float startTime, bool shown) {
    // Only a summon begun through StartSummon is shown; a resumed one runs without progress on the
    // portal.
    _summon = Summon{startTime, shown};
    Close();
}

void UI_SummonPortal::FollowSummon() {
    // At 15 of 60 seconds a shown summon puts the portal's progress at 0.25.
    const float elapsed = RunClock() - _summon->startTime;
    if (elapsed >= _taskDuration)
        CompleteTask();
    else if (_summon->shown)
        ShowSummon(elapsed / _taskDuration);
}

void UI_SummonPortal::CompleteTask() {
    spdlog::info("Hero Summoned!");
    // The flag is set before the stored start is deleted, so there is no moment at which both are
    // absent.
    SummonHero();
    _summon.reset();
    Settings::DeleteKey(taskStartTime_key);
    // Clears the last progress that FollowSummon put on the portal.
    ShowSummon(0);
}

void UI_SummonPortal::SummonHero() {
    Settings::SetInt(Tutorial::Key::heroSummoned, 1);
    Send(Request::SummonHero{_id});
}

} // namespace Velmor::Tarrowind
