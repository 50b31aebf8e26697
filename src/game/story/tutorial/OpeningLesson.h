#pragma once

#include "game/story/tutorial/Lesson.h"

namespace Velmor::Tarrowind {

/// The two scenes that open the game: the thicket is cleared, and the first gloomfiends are beaten off.
class OpeningLesson final : public Lesson {
public:
    Routine IntroTutorial();
    Routine StartGloomFiendsTutorial();

    void Describe(Fields& fields) override;

private:
    void StartIntroTutorial() { Run(IntroTutorial()); }
    Routine beforeClearTreeDialogues();
    void TreeCleard();

    void GloomFiendsAttack();
    void GloomFiendsAttackEnd();
    static void EndGloomFiendsTutorial();

    Ref<Object> _TutorialThings;
    Ref<Object> _IntroTimeline;
    Ref<Object> _GloomFiendsTimeline;
    Vec2 _StartCameraPos{0};
};

} // namespace Velmor::Tarrowind
