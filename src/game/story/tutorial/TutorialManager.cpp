/*
 * Runs the main tutorial from login to completion. The login answer claims the saved progress for
 * the account, and StartTutorial then either passes on to the later tutorials or starts
 * ContinueTutorial. That plays the first due step of Chain, rests, and looks again until none is
 * due. No position is saved: each step's own condition decides, so an interrupted tutorial resumes
 * at the first step still due.
 */
#include "game/story/tutorial/TutorialManager.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "game/common/Player.h"
#include "game/common/SoundManager.h"
#include "game/screens/store/UI_Build.h"
#include "game/story/tutorial/ArmyLesson.h"
#include "game/story/tutorial/BuildingLesson.h"
#include "game/story/tutorial/HeroLesson.h"
#include "game/story/tutorial/LaterTutorials.h"
#include "game/story/tutorial/OpeningLesson.h"
#include "game/world/camera/CameraController.h"
#include "game/world/walkers/CharacterManager.h"
#include "protocol/AccountMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(TutorialManager);

namespace {

constexpr float secondsBeforeChain = 4;
constexpr float secondsBeforeLaterTutorials = 5;
constexpr Vec2 completedView{-1.52f, 28.3f};

struct SceneSound {
    std::string_view name;
    std::string_view action;
    SoundType sound;
};

constexpr SceneSound sceneSounds[] = {
    {"select", "PlaySound(select)", SoundType::ObstacleSelectTree},
    {"tap", "PlaySound(tap)", SoundType::UIClick},
    {"portalSelect", "PlaySound(portalSelect)", SoundType::PortalSelect},
    {"win", "PlaySound(win)", SoundType::BattleWin},
};

} // namespace

void TutorialManager::Describe(Fields& fields) {
    fields.Add(FIELDS(_ArrowPrefab));
    // Gives every sound a scene action of its own, so that the action needs no argument.
    for (const SceneSound& entry : sceneSounds)
        fields.Action(entry.action, std::bind_front(PlaySound, entry.name));
}

void TutorialManager::PlaySound(std::string_view name) {
    // A name that is not in the table plays nothing.
    if (const auto entry = std::ranges::find(sceneSounds, name, &SceneSound::name); entry != std::end(sceneSounds))
        SoundManager::PlaySound(entry->sound);
}

void TutorialManager::OnCreate() {
    Instance = this;
    tutorial().ArrowPrefab = _ArrowPrefab;
    tutorial().StartTutorial.Subscribe(this, &TutorialManager::StartTutorial);
    // Before the first sync, whose answer starts the tutorial and shows the hero.
    Player::Answered<Answer::Auth>().Subscribe(this, [](const Answer::Auth& answer) {
        Progress::Claim(answer.initializationData->accountID);
        // Set before the event is raised, so that its subscribers already find the progress
        // claimed.
        tutorial().progressClaimed = true;
        tutorial().ProgressClaimed.Raise();
    });
}

void TutorialManager::StartTutorial() {
    if (Progress::IsDone(Progress::completed))
        return object().Get<LaterTutorials>()->ContinueLaterTutorials(secondsBeforeLaterTutorials);
    BuildingLesson::ReopenLostSteps();
    hud().ToggleButtons(false);
    Run(ContinueTutorial(secondsBeforeChain));
}

// The order of the rows is the order of the tutorial, as the first due one is played. With
// treeCleared done, the Blaster not due and gloomfiendsAttack still 0, the third row plays,
// followed by a rest of 2 seconds.
std::vector<TutorialManager::Step> TutorialManager::Chain() const {
    const auto unless = [](const char* key) { return [key] { return !Progress::IsDone(key); }; };
    const auto lacks = [](BuildingType type) { return std::bind_front(BuildingLesson::isDue, type); };
    // Finds the lesson on this manager's own object while the chain is built, and binds it as the
    // receiver of its step.
    const auto play = [this]<class Part>(Routine (Part::*step)()) {
        return std::bind_front(step, object().TryGet<Part>());
    };
    return {
        {unless(Progress::treeCleared), play(&OpeningLesson::IntroTutorial), 0.5f},
        {lacks(BuildingType::Blaster), play(&BuildingLesson::BuildTutorial_Blaster), 1},
        {unless(Progress::gloomfiendsAttack), play(&OpeningLesson::StartGloomFiendsTutorial), 2},
        {lacks(BuildingType::portal), play(&BuildingLesson::BuildTutorial_Portal), 1},
        {unless(Progress::hero), play(&HeroLesson::StartHeroTutorial), 2},
        {lacks(BuildingType::workercabin), play(&BuildingLesson::BuildTutorial_WorkerCabin), 1},
        {lacks(BuildingType::camp), play(&BuildingLesson::BuildTutorial_Camp), 1},
        {BuildingLesson::isCampUnfinished, play(&BuildingLesson::SpeedUpTutorial), 1},
        {lacks(BuildingType::Barracks), play(&BuildingLesson::BuildTutorial_Baracks), 3},
        {unless(Progress::unitsTrained), play(&ArmyLesson::StartTrainTutorial), 5},
        {lacks(BuildingType::powerplant), play(&BuildingLesson::BuildTutorial_Powerplant), 2},
        {unless(Progress::pvp), play(&ArmyLesson::StartPVPTutorial), 0.1f},
    };
}

Routine TutorialManager::ContinueTutorial(float delay) {
    tutorial().TutorialOnGoing = true;
    // Kept in the routine for its whole run, because step points into it across the wait for play
    // and is read again for its rest.
    const std::vector<Step> chain = Chain();
    while (true) {
        co_await Seconds(delay);
        DropSelection();
        // The search begins at the top after each step, so a row that is still due plays again,
        // and an earlier one that has become due goes first.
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
    ShowBuildings({Data::BuildingID::wall, Data::BuildingID::blaster, Data::BuildingID::portal}, true);
    // Until this is written, a new start runs the chain again, and with no row due it ends here
    // after the first 4 seconds.
    Progress::MarkDone(Progress::completed);
    object().Get<LaterTutorials>()->ContinueLaterTutorials(secondsBeforeLaterTutorials);
}

} // namespace Velmor::Tarrowind
