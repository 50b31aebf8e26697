#pragma once

#include "ads/Corvanta.h"

/// Whether a request of the game's may go on, and which manager serves it. The order of the tests differs by format.
namespace Velmor::Tarrowind::Ads::AdGates {

void Banner(Placeholders placement, Platform::AdSize size, Platform::AdPosition admobPosition,
            Platform::AdViewPosition maxPosition);
void BigBanner(Placeholders placement, Platform::AdPosition admobPosition, Platform::AdViewPosition maxPosition);
bool Interstitial(Placeholders placement, Action closed);
void RewardedVideo(Placeholders placement, Action completed, Action failed);
void RewardedInterstitial(Placeholders placement, Action completed, Action failed);
bool ReviewPrompt(int level);

} // namespace Velmor::Tarrowind::Ads::AdGates
