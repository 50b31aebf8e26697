#pragma once

#include "engine/scene/Template.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// Where the screens meet the tutorial, which stands above them: they read its flags, show its pointers and raise its
/// hooks, and `TutorialManager` fills the first two and listens to the third. It starts afresh with each game scene.
struct Tutorial {
    /// The settings that hold the tutorial's progress, as far as screens test or write them.
    struct Key {
        static constexpr char completed[] = "TutorialCompleted";
        static constexpr char pvp[] = "PVPTutorial";
        static constexpr char pveAttack[] = "PVEAttack";
        static constexpr char pveDefence[] = "PVEDefence";
        static constexpr char buildStorages[] = "Build_Storages";
        static constexpr char upgradeBarracks[] = "Upgrade_Barracks";
        static constexpr char heroSummoned[] = "isHeroSummoned";
    };

    /// The level that the barracks' errand asks for.
    static constexpr int upgradedBarracks = 2;

    static bool completed() { return Settings::GetInt(Key::completed) == 1; }

    /// Shows or hides one of the pointers below, if it exists.
    static void Show(const Ref<Object>& pointer, bool shown) {
        if (pointer)
            pointer->SetActive(shown);
    }

    /// Runs `then` once the login has claimed the progress for its account, at once if it has: until then the
    /// settings may still hold another account's.
    void OnceClaimed(const Tracked* owner, std::function<void()> then) {
        if (progressClaimed)
            then();
        else
            ProgressClaimed.Subscribe(owner, std::move(then));
    }

    bool progressClaimed = false;
    bool TutorialOnGoing = false;
    bool isPvPTutorial = false;
    /// No drag pans the camera.
    bool stopCameratillTaps = false;
    bool BuildingWalls = false;
    /// The step waits for units to be trained, and a mudclad always can be.
    bool TrainTutorial = false;
    /// The step waits for an instant finish.
    bool InstantTutorial = false;
    /// Asks the next suitable building of the kind `arrowOn` to make `BuildingArrow` from `ArrowPrefab`, and to clear
    /// this.
    bool showArrowonBuilding = false;
    Data::BuildingID arrowOn = Data::BuildingID::barracks;
    bool DontOpenMissions = false;
    bool Tutorial2Started = false;
    bool Tutorial3Started = false;
    bool waitForCCL2tutorial = false;

    Template ArrowPrefab;
    Ref<Object> BuildingArrow;
    Ref<Object> ArrowPrefabBaracks;
    Ref<Object> InstantArrow;
    Ref<Object> DefenceButtonFinger;
    Ref<Object> SelectUnitFinger;
    Ref<Object> placeUnitFinger1;
    Ref<Object> placeUnitFinger2;
    Ref<Object> placeUnitFinger3;

    /// The animations of the first opponent's command center.
    std::string RuinAnimator = "buildings/commandcenter_ruin/body";
    /// The speakers' portraits.
    const Sprite* Hero = nullptr;
    const Sprite* Builder = nullptr;

    /// Raised when `progressClaimed` is set.
    Event<> ProgressClaimed;
    Event<> StartTutorial;
    Event<> BuildComplete;
    Event<> BuildTutorialComplete;
    Event<> TrainTroopsTutorial;
    Event<> UnitTapped;
    Event<> SummonHero;
    Event<> endPVPTutorial;
    Event<> BuildStorageComplete;
    Event<> UpgradeBarracksComplete;
    Event<> CCLvl2TutorialStart;
    Event<> CCLvl3TutorialStart;
    Event<> PVEAttack;
    Event<> PVEDefence;
};

inline Tutorial& tutorial() {
    static Tutorial shared;
    return shared;
}

} // namespace Velmor::Tarrowind
