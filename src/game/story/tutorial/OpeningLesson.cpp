/*
 * Plays the two opening scenes as routines that speak their lines and then wait for a timeline
 * object to be hidden. The hiding comes from outside the routine, through an action that Describe
 * offers by name, so routine and timeline meet only in that object's active state. Both scenes
 * take the camera away at the start. TreeCleard gives it back after the first,
 * EndGloomFiendsTutorial after the second.
 */
#include "game/story/tutorial/OpeningLesson.h"

#include "engine/animation/Timeline.h"
#include "engine/scene/Fields.h"
#include "game/common/Player.h"
#include "game/story/tutorial/TutorialManager.h"
#include "game/world/camera/CameraController.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(OpeningLesson);

namespace {

using enum Data::BuildingID;

constexpr float secondsBeforeFirstLine = 5;
constexpr Vec2 clearedView{0, 30};
constexpr float clearedZoom = 7;
constexpr Amounts dropped{.gold = 1000, .wood = 500};

} // namespace

void OpeningLesson::Describe(Fields& fields) {
    fields.Add(FIELDS(_TutorialThings, _IntroTimeline, _GloomFiendsTimeline, _StartCameraPos));
    fields.Action("StartIntroTutorial", this, &OpeningLesson::StartIntroTutorial);
    fields.Action("TreeCleard", this, &OpeningLesson::TreeCleard);
    fields.Action("GloomFiendsAttackEnd", this, &OpeningLesson::GloomFiendsAttackEnd);
}

Routine OpeningLesson::IntroTutorial() {
    hud().GameplayPanel->SetActive(false);
    _TutorialThings->SetActive(true);
    camera().SetEnabled(false);
    camera().object().position = _StartCameraPos;
    _IntroTimeline->SetActive(true);

    co_await Seconds(secondsBeforeFirstLine);
    co_await Say(Builder, "We need to establish a quick base and clear this dense thicket.");
    co_await beforeClearTreeDialogues();
    co_await Until([this] { return !_IntroTimeline->activeSelf(); });
}

Routine OpeningLesson::beforeClearTreeDialogues() {
    co_await Say(Builder, "The gloom has mingled with the green causing a wild forest to sprout chaos.");
    co_await Say(Builder, "Let's clear the area!");
    // Resumed only after both lines have been tapped away, as each Say ends with the tap.
    _IntroTimeline->Get<Timeline>()->Resume();
}

void OpeningLesson::TreeCleard() {
    _IntroTimeline->SetActive(false);
    _TutorialThings->SetActive(false);
    // Leaving the game before this point plays the whole intro again, since the chain's first step
    // asks for this key.
    Progress::MarkDone(Progress::treeCleared);
    TutorialManager::PlaySound("tap");
    camera().object().position = clearedView;
    camera().zoom = clearedZoom;
    camera().SetEnabled(true);
}

Routine OpeningLesson::StartGloomFiendsTutorial() {
    camera().SetEnabled(false);
    co_await Say(Builder, "Ah! The gloomfiends are here, they must have sensed the cleansing.");
    GloomFiendsAttack();
    // GloomFiendsAttack has to show the timeline before this wait, which would end at once on a
    // hidden one.
    co_await Until([this] { return !_GloomFiendsTimeline->activeSelf(); });
    co_await Say(Builder, "WOW! That Worked well and They have also dropped some resources.");
    EndGloomFiendsTutorial();
}

void OpeningLesson::GloomFiendsAttack() {
    ShowBuildings({blaster, javelineer}, false);
    _GloomFiendsTimeline->SetActive(true);
}

void OpeningLesson::GloomFiendsAttackEnd() {
    _GloomFiendsTimeline->SetActive(false);
    ShowBuildings({blaster, javelineer}, true);
}

void OpeningLesson::EndGloomFiendsTutorial() {
    // No wait stands between the reward and the key, so quitting during the lines repeats the
    // scene with nothing paid yet.
    Player::instanse()->AddResourses(dropped.gold, dropped.power, dropped.wood, dropped.gems);
    Progress::MarkDone(Progress::gloomfiendsAttack);
    camera().SetEnabled(true);
}

} // namespace Velmor::Tarrowind
