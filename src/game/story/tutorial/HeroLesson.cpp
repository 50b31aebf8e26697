/*
 * Plays a scripted scene that halts at set points for the player. HeroTutorialBreak pauses the
 * timeline and raises _stopped; HeroTutorialFunc waits for each stop in turn, says its lines and
 * shows what to press next. The last stop asks for a name and waits for _named, which Rename
 * raises once a name is accepted. StartHeroTutorial wraps all this, putting buildings, camera and
 * timeline back afterwards.
 */
#include "game/story/tutorial/HeroLesson.h"

#include "data/Text.h"
#include "engine/animation/Timeline.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/NameCheck.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/story/tutorial/TutorialManager.h"
#include "game/world/camera/CameraController.h"
#include "protocol/AccountMessages.h"
#include "protocol/ArmyMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(HeroLesson);

namespace {

using enum Data::BuildingID;

constexpr float secondsFromSummonToStop = 0.5f;

} // namespace

void HeroLesson::Describe(Fields& fields) {
    fields.Add(FIELDS(_id, _heroTimeLine, _PortalPanel, _portalFinger, _portalButton, _boostButtons, _upgradeBar,
                      _RenamePanel, _input, _Error));
    fields.Action("HeroTutorialBreak", this, &HeroLesson::HeroTutorialBreak);
    fields.Action("tutorialSummonPressed", this, &HeroLesson::tutorialSummonPressed);
    fields.Action("PopupDialogue", [this] { Run(PopupDialogue()); });
    fields.Action("Rename", this, &HeroLesson::Rename);
}

void HeroLesson::OnCreate() {
    tutorial().SummonHero.Subscribe(this, [this] { SummonHero(); });
}

Routine HeroLesson::StartHeroTutorial() {
    hud().ToggleButtons(false);
    // The base's own buildings of these kinds are out of view during the scene; the same list has
    // to be shown again below.
    ShowBuildings({wall, blaster, portal}, false);
    camera().SetEnabled(false);
    _heroTimeLine->SetActive(true);

    co_await HeroTutorialFunc();

    camera().SetEnabled(true);
    ShowBuildings({wall, blaster, portal}, true);
    _heroTimeLine->SetActive(false);
    // Does nothing if the SummonHero event has already sent the request during the scene.
    SummonHero();
    Progress::MarkDone(Progress::hero);
}

Routine HeroLesson::HeroTutorialFunc() {
    // Raised notices only what is raised after it begins to wait. The timeline stands still while
    // the lines are said, so it cannot run on to the next stop unheard.
    co_await Raised(_stopped);
    co_await Say(Builder, "A Prowler!? Must have come to avenge gloomfiends.");
    _heroTimeLine->Get<Timeline>()->Resume();

    co_await Raised(_stopped);
    co_await Say(Builder,
                 "Let's summon our hero to lead us to victory. This will one day be Vaelmere's most important base.");
    _portalFinger->SetActive(true);
    _portalButton->SetActive(true);

    co_await Raised(_stopped);
    co_await Say(Builder,
                 "Ah! the forest is awake, but our Summoning ritual requires 35 minutes, and time is of the essence.");
    _boostButtons->SetActive(true);

    co_await Raised(_stopped);
    co_await Say(Hero, "Another Gloomfiend felled!");
    co_await Say(Hero, "Now who is this?… what do you call yourself");
    _RenamePanel->SetActive(true);
    SoundManager::PlaySound(SoundType::UIPanelOpen);
    co_await Raised(_named);
    co_await Say(Hero, "Aah " + _name + "! heard plenty about your passion for Vaelmere");
}

void HeroLesson::HeroTutorialBreak() {
    _heroTimeLine->Get<Timeline>()->Pause();
    _stopped.Raise();
}

void HeroLesson::tutorialSummonPressed() {
    _upgradeBar->SetActive(true);
    // This stop comes from the player's tap, half a second after it.
    After(secondsFromSummonToStop, [this] { HeroTutorialBreak(); });
    TutorialManager::PlaySound("tap");
}

// Not a coroutine itself: the panel is hidden at the call, and the routine returned is that of the
// line.
Routine HeroLesson::PopupDialogue() {
    _PortalPanel->SetActive(false);
    return Say(Builder, "Ah! the forest is awake, prepare to defend once more till the summoning is complete");
}

void HeroLesson::Rename() {
    const std::string name(Data::Trim(_input->text()));
    // A refused name leaves the panel open and _named unraised, so the scene keeps waiting for
    // another try.
    if (const auto refusal = CheckName(name)) {
        SoundManager::PlaySound(SoundType::ErrorSound);
        _Error->SetText(std::string(refusal->english));
        // Its shake plays when it is shown.
        SetActive(_Error, false);
        SetActive(_Error, true);
        return;
    }
    SoundManager::PlaySound(SoundType::UIClick);
    Send(Request::Rename{Data::EncodeString(name)});
    // Set before _named is raised, since the hero's next line contains it. It is kept as typed,
    // trimmed; only the request carries the encoded form.
    _name = name;
    _RenamePanel->SetActive(false);
    _named.Raise();
}

// Reached both from the event and from the end of the scene; the stored key keeps the second call
// from sending another request.
void HeroLesson::SummonHero() const {
    if (Settings::GetInt(Progress::heroSummoned) == 1)
        return;
    Send(Request::SummonHero{_id});
    Progress::MarkDone(Progress::heroSummoned);
}

} // namespace Velmor::Tarrowind
