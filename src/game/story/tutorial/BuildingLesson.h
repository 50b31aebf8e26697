#pragma once

#include "game/story/tutorial/Lesson.h"

namespace Velmor::Tarrowind {

/// The steps that have the player buy and place one building, with the shop narrowed down to it.
class BuildingLesson final : public Lesson {
public:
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
    struct Line {
        Speaker speaker;
        const char* text;
    };

    void OnCreate() override;

    Routine Buildtutorial(Data::BuildingID kind, const char* key, std::span<const Line> opening);
    void OpenStoreNScroll();
    void BuildComplete();
    void turnOffTapFinger() { _TapFinger->SetActive(false); }

    Ref<Object> _TapFinger;
    Ref<Object> _InstantArrow;

    Data::BuildingID _buildingToBuild{};
    const char* _key = nullptr;
    bool _finishedInstantly = false;
};

} // namespace Velmor::Tarrowind
