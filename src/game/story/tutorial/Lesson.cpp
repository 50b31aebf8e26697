#include "game/story/tutorial/Lesson.h"

#include "game/world/building/Building.h"
#include "game/world/building/TutorialCues.h"
#include "game/world/camera/CameraController.h"
#include "game/world/grid/BuildGrid.h"

namespace Velmor::Tarrowind {

namespace {

constexpr Vec2 homeOffset{0, 2.5f};
constexpr float homeZoom = 11;
/// The share of the view, at each edge, under which a pointer counts as out of sight: the bars cover it.
constexpr float viewMargin = 0.1f;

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

void Lesson::LookAt(const Object& arrow) {
    const Building* target = TutorialCues::BuildingUnder(arrow);
    camera().Target = target ? target->center() : arrow.worldPosition();
    camera().zoom = std::max(camera().zoom, homeZoom);
}

void Lesson::ShowBuildings(std::initializer_list<Data::BuildingID> kinds, bool shown) {
    for (const Ref<Building>& building : BuildGrid::instanse()->buildings)
        if (std::ranges::count(kinds, building->id) > 0)
            SetActive(building, shown);
}

void Lesson::ShowArrow(Data::BuildingID kind) {
    Destroy(tutorial().BuildingArrow);
    tutorial().showArrowonBuilding = true;
    tutorial().arrowOn = kind;
}

Routine Lesson::PointAtBuildingUntil(Data::BuildingID kind, std::function<bool()> done, Lead lead) {
    const bool firmly = lead == Lead::firmly;
    if (firmly)
        LookHome();
    ShowArrow(kind);
    // The arrow stays up unless what it points at is selected. Where the hud is hidden, nothing else shows the way, so
    // a tap that leaves that unselected while the arrow is out of sight, on the ground or on another building, brings
    // it into view. A developed base may have it beyond the young one's view, and a base that is built anew under the
    // step, as after a battle, takes the arrow along; a new one is looked for then.
    const auto tapped = std::make_shared<bool>(false);
    CameraController::ScreenClicked.Subscribe(this, [tapped](Vec2 pointer) {
        if (!CameraController::IsScreenPointOverUI(pointer))
            *tapped = true;
    });
    bool anew = true;
    while (!done()) {
        if (!tutorial().BuildingArrow && !tutorial().showArrowonBuilding) {
            ShowArrow(kind);
            anew = true;
        }
        const Ref<Object>& arrow = tutorial().BuildingArrow;
        const bool followed =
            arrow && Building::selectedInstanse && Building::selectedInstanse == TutorialCues::BuildingUnder(*arrow);
        Tutorial::Show(arrow, !followed);
        const bool tappedElsewhere = std::exchange(*tapped, false);
        if (firmly && arrow && !followed && (tappedElsewhere || std::exchange(anew, false)) && !InSight(*arrow))
            LookAt(*arrow);
        co_await NextFrame();
    }
    CameraController::ScreenClicked.Unsubscribe(this);
    tutorial().showArrowonBuilding = false;
    Destroy(tutorial().BuildingArrow);
}

bool Lesson::InSight(const Object& arrow) {
    // Judged by the view that the camera is heading for: a step may have sent it home a moment ago, away from what the
    // player was looking at.
    const Rect view = camera().headingView();
    const Vec2 margin = view.size() * viewMargin;
    const auto inside = [&](Vec2 point) {
        return glm::all(glm::greaterThanEqual(point, view.min + margin)) &&
               glm::all(glm::lessThanEqual(point, view.max - margin));
    };
    const Building* target = TutorialCues::BuildingUnder(arrow);
    return inside(arrow.worldPosition()) && (!target || inside(target->center()));
}

void Lesson::DropSelection() {
    if (Building::selectedInstanse)
        Building::selectedInstanse->Deselected();
}

} // namespace Velmor::Tarrowind
