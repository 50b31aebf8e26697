#include "game/story/tutorial/OpeningLesson.h"

#include "engine/animation/Timeline.h"
#include "engine/scene/Fields.h"
#include "game/common/Player.h"
#include "game/common/SoundManager.h"
#include "game/world/camera/CameraController.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(OpeningLesson);

namespace {

using enum Data::BuildingID;

constexpr float secondsBeforeFirstLine = 5;
constexpr Vec2 clearedView{0, 30};
constexpr Amounts dropped{.gold = 1000, .wood = 500};

} // namespace

void OpeningLesson::Describe(Fields& fields) {
    fields.Add(FIELDS(_TutorialThings, _IntroTimeline, _GloomFiendsTimeline, _StartCameraPos, _clearedZoom));
    fields.Action("StartIntroTutorial", [this] { Run(IntroTutorial()); });
    fields.Action("TreeCleard", [this] { _treeCleard.Raise(); });
    fields.Action("GloomFiendsAttackEnd", [this] { _gloomFiendsAttackEnd.Raise(); });
}

Routine OpeningLesson::IntroTutorial() {
    hud().GameplayPanel->SetActive(false);
    _TutorialThings->SetActive(true);
    camera().SetEnabled(false);
    camera().object().position = _StartCameraPos;
    _IntroTimeline->SetActive(true);

    co_await Seconds(secondsBeforeFirstLine);
    co_await Say(Builder, "We need to establish a quick base and clear this dense thicket.");
    co_await Say(Builder, "The gloom has mingled with the green causing a wild forest to sprout chaos.");
    co_await Say(Builder, "Let's clear the area!");
    _IntroTimeline->Get<Timeline>()->Resume();
    co_await Raised(_treeCleard);

    _IntroTimeline->SetActive(false);
    _TutorialThings->SetActive(false);
    Progress::MarkDone(Progress::treeCleared);
    SoundManager::PlaySound(SoundType::UIClick);
    camera().object().position = clearedView;
    camera().zoom = _clearedZoom;
    camera().SetEnabled(true);
}

Routine OpeningLesson::StartGloomFiendsTutorial() {
    camera().SetEnabled(false);
    co_await Say(Builder, "Ah! The gloomfiends are here, they must have sensed the cleansing.");

    ShowBuildings({blaster, javelineer}, false);
    _GloomFiendsTimeline->SetActive(true);
    co_await Raised(_gloomFiendsAttackEnd);
    _GloomFiendsTimeline->SetActive(false);
    ShowBuildings({blaster, javelineer}, true);

    co_await Say(Builder, "WOW! That Worked well and They have also dropped some resources.");
    Player::instanse()->AddResourses(dropped.gold, dropped.power, dropped.wood, dropped.gems);
    Progress::MarkDone(Progress::gloomfiendsAttack);
    camera().SetEnabled(true);
}

} // namespace Velmor::Tarrowind
