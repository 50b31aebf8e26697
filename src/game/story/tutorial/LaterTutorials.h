#pragma once

#include "game/story/tutorial/Lesson.h"

namespace Velmor::Tarrowind {

/// The errands that follow the first raid: build the storages, upgrade the barracks, improve the base.
class LaterTutorials final : public Lesson {
public:
    /// Gives the next errand after `delay` seconds, or as soon afterwards as the player is looking at the base.
    void ContinueLaterTutorials(float delay);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Routine Dispatch(float delay);

    Routine StartBuildStorages();
    Routine BuildStorages();
    void closeStoreButton() { hud().StoreArrow->SetActive(false); }
    void BuildStorageComplete();

    Routine StartUpgradeBarracks();
    void UpgradeBarracks();
    Routine PointAtBarracks();
    /// Whether the barracks that the arrow stands over is being upgraded or has been.
    bool HasUpgradeBegun();
    void UpgradeBarracksComplete();

    Routine ImproveBase();
    Routine SylvaDialogues();

    Ref<Object> _storeNotification;

    bool _dispatching = false;
};

} // namespace Velmor::Tarrowind
