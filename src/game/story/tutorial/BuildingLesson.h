#pragma once

#include "game/story/tutorial/TutorialManager.h"

namespace Velmor::Tarrowind {

class UI_Building;

/// The steps that have the player buy and place one building, with the shop narrowed down to it.
class BuildingLesson final : public Lesson {
public:
    using BuildingType = TutorialManager::BuildingType;

    /// Not if the base has the building already, as on a new device: there may be no room or no gems for another.
    static bool isDue(BuildingType type);

    Routine BuildTutorial_Blaster();
    Routine BuildTutorial_Portal();
    Routine BuildTutorial_WorkerCabin();
    Routine BuildTutorial_Camp();
    Routine BuildTutorial_Baracks();
    Routine BuildTutorial_Powerplant();

    /// No unit can be trained before the camp stands, so a player who left while it was being built is taken back.
    static bool isCampUnfinished();
    /// Ends when the camp does, by gems or by itself.
    Routine SpeedUpTutorial();
    /// Reopens the steps of the camp and the barracks if their orders never reached the server: training needs both.
    static void ReopenLostSteps();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Routine BuildBlaster();
    Routine BuildPortal();
    Routine BuildWorketCabin() { return Buildtutorial(BuildingType::workercabin); }
    Routine BuildCamp();
    Routine BuildBaracks();
    Routine BuildPowerplant() { return Buildtutorial(BuildingType::powerplant); }

    /// Points the way through the shop, and ends when the building is placed.
    Routine Buildtutorial(BuildingType type);
    void OpenStoreNScroll();
    /// Leaves the shop only the step's building, whose item it returns.
    Ref<UI_Building> DisableUIBuildings() const;
    void BuildComplete();
    void BuildTutorialComplete() { _finishedInstantly = true; }
    void turnOffTapFinger() { _TapFinger->SetActive(false); }

    Ref<Object> _TapFinger;
    Ref<Object> _InstantArrow;

    BuildingType _buildingToBuild{};
    bool _finishedInstantly = false;
};

} // namespace Velmor::Tarrowind
