/*
 * Runs two steps of the tutorial as routines that wait on shared flags: training units at the
 * barracks, and going into a raid. Each routine raises its flag and shows its pointers, and an
 * event handler hooked up in OnCreate clears the flag, which lets the routine go on.
 */
#include "game/story/tutorial/ArmyLesson.h"

#include "engine/scene/Fields.h"
#include "game/screens/army/UI_Train.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(ArmyLesson);

namespace {

constexpr int unitsToTrain = 5;

} // namespace

void ArmyLesson::Describe(Fields& fields) {
    fields.Add(FIELDS(_TrainOptionArrow, _TrainPanelArrow, _ArrowPrefabBaracks, _BattleFinger, _FindFinger));
    fields.Action("waitforBarracks", this, &ArmyLesson::waitforBarracks);
}

void ArmyLesson::OnCreate() {
    tutorial().ArrowPrefabBaracks = _ArrowPrefabBaracks;
    tutorial().TrainTroopsTutorial.Subscribe(this, &ArmyLesson::TrainTroopsTutorial);
    tutorial().UnitTapped.Subscribe(this, &ArmyLesson::UnitTapped);
    tutorial().endPVPTutorial.Subscribe(this, &ArmyLesson::endPVPTutorial);
}

Routine ArmyLesson::StartTrainTutorial() {
    // Still hidden if every building step was passed over.
    hud().GameplayPanel->SetActive(true);
    // Hidden so that the player cannot close the panel with it halfway through; EndTrainTutorial
    // brings it back.
    UI_Train::instanse->closeButton().SetActive(false);
    _TrainOptionArrow->SetActive(true);
    // Has to come before the wait, which would end at once if the flag were down.
    tutorial().TrainTutorial = true;
    co_await PointAtBuildingUntil(Data::BuildingID::barracks, [] { return !tutorial().TrainTutorial; });

    co_await Say(Builder, "Units will be ready soon!");
    EndTrainTutorial();
}

void ArmyLesson::EndTrainTutorial() {
    UI_Train::instanse->closeButton().SetActive(true);
    UI_Train::instanse->Close();
}

void ArmyLesson::TrainTroopsTutorial() {
    _ArrowPrefabBaracks->SetActive(false);
    _TrainOptionArrow->SetActive(false);
    _TrainPanelArrow->SetActive(true);
}

void ArmyLesson::UnitTapped() {
    // Taps 1 to 4 return here. The fifth ends the wait in StartTrainTutorial and records the step,
    // before the closing line is said.
    if (++_unitcount < unitsToTrain)
        return;
    tutorial().TrainTutorial = false;
    _TrainPanelArrow->SetActive(false);
    Progress::MarkDone(Progress::unitsTrained);
}

Routine ArmyLesson::StartPVPTutorial() {
    tutorial().isPvPTutorial = true;
    tutorial().stopCameratillTaps = true;
    co_await Say(Hero, "Meanwhile, we have some gloomfiends to battle");
    co_await PVPTutorialCont();
    co_await Until([] { return !tutorial().isPvPTutorial; });
}

Routine ArmyLesson::PVPTutorialCont() {
    co_await Say(Hero, "We'll need to raid nearby abandoned basses.");

    hud().Present(*hud().BattleButton);
    _BattleFinger->SetActive(true);
    _FindFinger->SetActive(true);
}

void ArmyLesson::endPVPTutorial() {
    Tutorial& shared = tutorial();
    shared.isPvPTutorial = false;
    shared.stopCameratillTaps = false;
    // The first two fingers are this lesson's own; the other four are held by the shared Tutorial.
    for (const Ref<Object>& finger : {_BattleFinger, _FindFinger, shared.SelectUnitFinger, shared.placeUnitFinger1,
                                      shared.placeUnitFinger2, shared.placeUnitFinger3})
        Tutorial::Show(finger, false);
}

} // namespace Velmor::Tarrowind
