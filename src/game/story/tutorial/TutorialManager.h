#pragma once

#include "engine/scene/Template.h"
#include "game/story/tutorial/Lesson.h"

namespace Velmor::Tarrowind {

/// Leads a new player through the first steps, one lesson after another, from the first that the settings do not mark
/// as done. The screens reach it through `tutorial()`.
class TutorialManager final : public Lesson {
public:
    /// What a building step asks for.
    enum class BuildingType { Barracks, Walls, Blaster, Javelineer, workercabin, portal, camp, powerplant };

    static inline Ref<TutorialManager> Instance;

    /// Plays a sound by the name that the timelines know it by, and nothing for any other.
    static void PlaySound(std::string_view name);

    void Describe(Fields& fields) override;

private:
    struct Step {
        std::function<bool()> isDue;
        std::function<Routine()> play;
        /// Seconds until the next step.
        float rest;
    };

    void OnCreate() override;

    void StartTutorial();
    Routine ContinueTutorial(float delay);
    std::vector<Step> Chain() const;
    void TutorialComplete();

    Template _ArrowPrefab;
};

} // namespace Velmor::Tarrowind
