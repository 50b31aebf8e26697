#pragma once

#include "game/common/Tutorial.h"

namespace Velmor::Tarrowind {

/// The settings that hold how far the tutorial has come. Each is 0 until its step is done.
struct Progress : Tutorial::Key {
    static constexpr char treeCleared[] = "TreeClearedTutorial";
    static constexpr char blaster[] = "BuildTutorial_Blaster";
    static constexpr char gloomfiendsAttack[] = "GloomfiendsAttack";
    static constexpr char portal[] = "BuildTutorial_Portal";
    static constexpr char hero[] = "HeroTutorial";
    static constexpr char cabin[] = "BuildTutorial_Cabin";
    static constexpr char camp[] = "BuildTutorial_Camp";
    static constexpr char barracks[] = "BuildTutorial_Barracks";
    static constexpr char unitsTrained[] = "Units_Train";
    static constexpr char powerPlant[] = "BuildTutorial_PowerPlant";
    static constexpr char improveBase[] = "Improve_Base";

    /// The values of `buildStorages` and `upgradeBarracks`, which ask for something and then wait for it.
    enum Errand { unasked, asked, fulfilled };

    static bool IsDone(const char* key) { return Settings::GetInt(key) != 0; }
    static void MarkDone(const char* key) { Settings::SetInt(key, 1); }

    /// The progress belongs to the account that it was made for, and another that logs in on this computer starts
    /// afresh. What was written before it had an owner is taken for that of the first account to log in.
    static void Claim(int64_t accountID);
};

} // namespace Velmor::Tarrowind
