#pragma once

#include "game/story/tutorial/Progress.h"
#include "game/story/tutorial/TutorialDialogue.h"
#include "game/story/tutorial/TutorialHud.h"

namespace Velmor::Tarrowind {

class CameraController;

/// A part of the tutorial. All of them share one object with the dialogue and the hud.
class Lesson : public Component {
protected:
    using enum Speaker;

    Routine Say(Speaker speaker, std::string line);
    /// For lines whose presses are counted along with calls from elsewhere.
    void Say(Speaker speaker, std::string line, std::function<void()> handler);
    /// Ends when the event is next raised.
    Routine Raised(Event<>& event);

    TutorialHud& hud() const;
    static CameraController& camera();
    /// The camera's initial position, raised a little: a young base stands behind the middle of its grid.
    static Vec2 homeView();
    /// Brings the whole of a young base into view.
    static void LookHome();
    /// Brings what the arrow points at into the middle of the view.
    static void LookAt(const Object& arrow);

    /// Hides the base's buildings of these kinds while a timeline shows their stand-ins, or shows them again.
    static void ShowBuildings(std::initializer_list<Data::BuildingID> kinds, bool shown);
    /// Has a building of `kind`, the camp under construction or the finished barracks, put an arrow over itself.
    static void ShowArrow(Data::BuildingID kind);
    /// Whether a step that points at a building also leads the view to it.
    enum class Lead {
        /// The step hides the buttons, so its arrow is all that shows the way: the view goes home as it begins, and
        /// to the arrow whenever it is out of sight after a tap on the base that leaves its building unselected.
        firmly,
        /// The player has the buttons, and the view is theirs.
        lightly,
    };
    /// Keeps that arrow up until `done`: it is down only while its own building is selected, and comes back when
    /// another is picked or the selection ends.
    Routine PointAtBuildingUntil(Data::BuildingID kind, std::function<bool()> done, Lead lead = Lead::firmly);
    /// Whether the arrow and what it points at are well within the view.
    static bool InSight(const Object& arrow);
    static void DropSelection();
};

} // namespace Velmor::Tarrowind
