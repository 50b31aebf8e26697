#pragma once

#include "game/story/tutorial/Lesson.h"

namespace Velmor::Tarrowind {

/// The first attack on a campaign area, at command center level 2, and the first defence, at level 3.
class PVETutorials final : public Lesson {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    void CCLvl2TutorialStart();
    Routine CheckTutorial();
    void WarnUnits();
    /// Lets the command center ask again.
    static void _warnUnits() { tutorial().waitForCCL2tutorial = false; }
    Routine PVEAttackStart();
    /// Counts the presses of its own lines and the calls of the attack screen alike.
    void PVEAttack();
    Routine ccl2SylvaDialogues();

    /// Once in a run.
    void CCLvl3TutorialStart();
    Routine CCLvl3TutorialStartWithDelay();
    Routine PVEDefenceStart();
    /// Counts like `PVEAttack`.
    void PVEDefence();

    /// Plays a timeline with the camera taken from the player, and leaves the view where that ends.
    static Routine Stage(Ref<Object> timeline);
    static void CloseAllPanels();

    Ref<Object> _pveAttackTimeline;
    Ref<Object> _pveTimeline;
    /// The figures of the two timelines, which stay while they are talked about.
    Ref<Object> _pveAttackCast;
    Ref<Object> _pveDefenceCast;
    Ref<Object> _AttackFinger;
    Ref<Object> _DefenceButtonFinger;

    int _pveattacksteps = 0;
    int _pvedefencesteps = 0;
    bool _alertedOnce = false;
    bool _defenceAsked = false;
};

} // namespace Velmor::Tarrowind
