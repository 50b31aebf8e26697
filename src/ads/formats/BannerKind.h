#pragma once

#include "ads/Corvanta.h"

namespace Velmor::Tarrowind::Ads {

/// What sets the standard banner and the medium rectangle apart, and the rules that both networks share.
struct BannerKind {
    static const BannerKind standard, big;

    Platform::AdKind adKind;
    AdFormats format;
    Placeholders CorvantaState::*placement;
    bool CorvantaState::*hideCallSent;
    bool CorvantaState::*beingShown;
    std::string CorvantaState::*admobUnit;
    std::string CorvantaState::*maxUnit;
    /// Its name in the log.
    const char* name;
    const char* hidingLine;

    void MarkRequested() const;
    void MarkHidden() const;
    /// A banner that arrives after it was hidden is hidden again.
    void OnLoaded(const Action& hide) const;
    void LogLoadFailure(const std::string& error) const;
    /// A click leaves the game, and coming back from it must bring no open ad.
    static void OnClicked();
};

} // namespace Velmor::Tarrowind::Ads
