#include "game/story/tutorial/Lesson.h"

#include "game/world/building/Building.h"
#include "game/world/camera/CameraController.h"
#include "game/world/grid/BuildGrid.h"

namespace Velmor::Tarrowind {

namespace {

constexpr Vec2 homeOffset{0, 2.5f};
constexpr float homeZoom = 11;

Routine Then(Routine first, std::function<void()> next) {
    co_await std::move(first);
    next();
}

} // namespace

Routine Lesson::Say(Speaker speaker, std::string line) {
    return object().Get<TutorialDialogue>()->Say(speaker, std::move(line));
}

void Lesson::Say(Speaker speaker, std::string line, std::function<void()> handler) {
    Run(Then(Say(speaker, std::move(line)), std::move(handler)));
}

Routine Lesson::Raised(Event<>& event) {
    const auto raised = std::make_shared<bool>(false);
    event.Subscribe(this, [raised] { *raised = true; });
    while (!*raised)
        co_await NextFrame();
    event.Unsubscribe(this);
}

TutorialHud& Lesson::hud() const {
    return *object().Get<TutorialHud>();
}

CameraController& Lesson::camera() {
    return *CameraController::instanse();
}

Vec2 Lesson::homeView() {
    return camera().initialPosition + homeOffset;
}

void Lesson::LookHome() {
    camera().Target = homeView();
    camera().zoom = std::max(camera().zoom, homeZoom);
}

void Lesson::ShowBuildings(std::initializer_list<Data::BuildingID> kinds, bool shown) {
    for (const Ref<Building>& building : BuildGrid::instanse()->buildings)
        if (std::ranges::count(kinds, building->id) > 0)
            SetActive(building, shown);
}

void Lesson::ShowArrow() {
    Destroy(tutorial().BuildingArrow);
    tutorial().showArrowonBuilding = true;
}

Routine Lesson::PointAtBuildingUntil(std::function<bool()> done) {
    LookHome();
    ShowArrow();
    while (!done()) {
        Tutorial::Show(tutorial().BuildingArrow, !Building::selectedInstanse);
        co_await NextFrame();
    }
    tutorial().showArrowonBuilding = false;
    Destroy(tutorial().BuildingArrow);
}

void Lesson::DropSelection() {
    if (Building::selectedInstanse)
        Building::selectedInstanse->Deselected();
}

} // namespace Velmor::Tarrowind
