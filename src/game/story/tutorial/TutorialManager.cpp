#include "game/story/tutorial/TutorialManager.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "game/common/SoundManager.h"
#include "game/screens/store/UI_Build.h"
#include "game/story/tutorial/ArmyLesson.h"
#include "game/story/tutorial/BuildingLesson.h"
#include "game/story/tutorial/HeroLesson.h"
#include "game/story/tutorial/LaterTutorials.h"
#include "game/story/tutorial/OpeningLesson.h"
#include "game/world/camera/CameraController.h"
#include "game/world/walkers/CharacterManager.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(TutorialManager);

namespace {

constexpr float secondsBeforeChain = 4;
constexpr float secondsBeforeLaterTutorials = 5;
constexpr Vec2 completedView{-1.52f, 28.3f};

constexpr std::pair<std::string_view, SoundType> sceneSounds[] = {
    {"PlaySound(select)", SoundType::ObstacleSelectTree},
    {"PlaySound(tap)", SoundType::UIClick},
    {"PlaySound(portalSelect)", SoundType::PortalSelect},
    {"PlaySound(win)", SoundType::BattleWin},
};

} // namespace

void TutorialManager::Describe(Fields& fields) {
    fields.Add(FIELDS(_ArrowPrefab));
    for (const auto& [action, sound] : sceneSounds)
        fields.Action(action, std::bind_front(SoundManager::PlaySound, sound));
}

void TutorialManager::OnCreate() {
    tutorial().ArrowPrefab = _ArrowPrefab;
    tutorial().StartTutorial.Subscribe(this, &TutorialManager::StartTutorial);
}

void TutorialManager::StartTutorial() {
    if (Progress::IsDone(Progress::completed))
        return object().Get<LaterTutorials>()->ContinueLaterTutorials(secondsBeforeLaterTutorials);
    BuildingLesson::ReopenLostSteps();
    hud().ToggleButtons(false);
    Run(ContinueTutorial(secondsBeforeChain));
}

std::vector<TutorialManager::Step> TutorialManager::Chain() const {
    const auto unless = [](const char* key) { return [key] { return !Progress::IsDone(key); }; };
    const auto play = [this]<class Part>(Routine (Part::*step)()) {
        return std::bind_front(step, object().TryGet<Part>());
    };
    return {
        {unless(Progress::treeCleared), play(&OpeningLesson::IntroTutorial), 0.5f},
        {unless(Progress::blaster), play(&BuildingLesson::BuildTutorial_Blaster), 11},
        {unless(Progress::gloomfiendsAttack), play(&OpeningLesson::StartGloomFiendsTutorial), 2},
        {unless(Progress::portal), play(&BuildingLesson::BuildTutorial_Portal), 1},
        {unless(Progress::hero), play(&HeroLesson::StartHeroTutorial), 2},
        {unless(Progress::cabin), play(&BuildingLesson::BuildTutorial_WorkerCabin), 1},
        {unless(Progress::camp), play(&BuildingLesson::BuildTutorial_Camp), 1},
        {BuildingLesson::isCampUnfinished, play(&BuildingLesson::SpeedUpTutorial), 1},
        {unless(Progress::barracks), play(&BuildingLesson::BuildTutorial_Baracks), 3},
        {unless(Progress::unitsTrained), play(&ArmyLesson::StartTrainTutorial), 5},
        {unless(Progress::powerPlant), play(&BuildingLesson::BuildTutorial_Powerplant), 2},
        {unless(Progress::pvp), play(&ArmyLesson::StartPVPTutorial), 0.1f},
    };
}

Routine TutorialManager::ContinueTutorial(float delay) {
    tutorial().TutorialOnGoing = true;
    const std::vector<Step> chain = Chain();
    while (true) {
        co_await Seconds(delay);
        DropSelection();
        const auto step = std::ranges::find_if(chain, [](const Step& candidate) { return candidate.isDue(); });
        if (step == chain.end())
            break;
        co_await step->play();
        delay = step->rest;
    }
    TutorialComplete();
}

void TutorialManager::TutorialComplete() {
    camera().object().position = completedView;
    camera().SetEnabled(true);
    hud().GameplayPanel->SetActive(true);
    hud().ToggleButtons(true);
    CharacterManager::instanse()->instantiateCharacters();
    UI_Build::instanse()->buttonCancel->SetInteractable(true);
    tutorial().TutorialOnGoing = false;
    Progress::MarkDone(Progress::completed);
    object().Get<LaterTutorials>()->ContinueLaterTutorials(secondsBeforeLaterTutorials);
}

} // namespace Velmor::Tarrowind
