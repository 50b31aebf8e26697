/*
 * Declares a lesson with two public routines, one for training and one for the raid; private
 * handlers move them along as the player acts.
 */
#pragma once

#include "game/story/tutorial/Lesson.h"

namespace Velmor::Tarrowind {

/// The player trains five mudclads, and raids an abandoned base with them.
class ArmyLesson final : public Lesson {
public:
    Routine StartTrainTutorial();
    Routine StartPVPTutorial();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    void waitforBarracks() { _ArrowPrefabBaracks->SetActive(true); }
    void TrainTroopsTutorial();
    void UnitTapped();
    static void EndTrainTutorial();

    Routine PVPTutorialCont();
    void endPVPTutorial();

    Ref<Object> _TrainOptionArrow;
    Ref<Object> _TrainPanelArrow;
    Ref<Object> _ArrowPrefabBaracks;
    Ref<Object> _BattleFinger;
    Ref<Object> _FindFinger;

    // Counts unit taps over the life of the component; nothing sets it back.
    int _unitcount = 0;
};

} // namespace Velmor::Tarrowind
