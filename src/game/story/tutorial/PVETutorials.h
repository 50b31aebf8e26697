#pragma once

#include "game/story/tutorial/Lesson.h"

namespace Velmor::Tarrowind {

/// The first attack on a campaign area, at command center level 2, and the first defence, at level 3.
class PVETutorials final : public Lesson {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    /// An account past the level of a tutorial that has not begun in this run hears nothing of it, and it is
    /// written down as done.
    void PassOverPastLevels();

    void CCLvl2TutorialStart();
    Routine CheckTutorial();
    void WarnUnits();
    /// Lets the command center ask again.
    static void _warnUnits() { tutorial().waitForCCL2tutorial = false; }
    Routine PVEAttackStart();
    /// Counts the presses of its own lines and the calls of the attack screen alike.
    void PVEAttack();
    Routine ccl2SylvaDialogues();

    void CCLvl3TutorialStart();
    Routine CCLvl3TutorialStartWithDelay();
    /// Its first line has been said, or the defence screen has called it: a player may defend before it asks.
    bool isDefenceUnderWay() const { return _defenceBegun || _pvedefencesteps > 0; }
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
    bool _defenceBegun = false;
};

} // namespace Velmor::Tarrowind
