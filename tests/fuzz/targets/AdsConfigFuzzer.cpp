/*
 * Stores the input as the remote configuration in the game's profile, launches the game and
 * requests banners, interstitials and rewarded videos at three placements. The file must be in
 * place before Launch. Nothing is compared at the end, so a bad input shows only as a failure
 * while the game runs.
 */
#include "ads/Corvanta.h"
#include "fuzz/Targets.h"
#include "journeys/harness/Playground.h"
#include "platform/Host.h"
#include "platform/standins/StandIns.h"
#include "platform/storage/Files.h"

namespace Testing::Fuzz {

using namespace Velmor::Tarrowind;

void AdsConfig(Input input) {
    Playground playground;
    Game& game = playground.game;
    Platform::Files::Replace(game.profile() / "remote-config.json", AsText(input));
    game.Launch(SceneIndex::framework);

    // A full-screen ad left open would still cover the game at the next request, so each wait ends
    // by closing the one on show.
    const auto watch = [&](int seconds) {
        for (; seconds > 0; --seconds)
            game.Step(1s);
        if (auto& stage = Platform::Host::Current().standIns().stage; stage.fullScreen())
            stage.CloseFullScreen();
    };
    game.Step();
    game.RunUntil([] { return Corvanta::Instance()->isSDKInitialized(); });
    watch(12);

    using enum Corvanta::Placeholders;
    for (const auto placement : {Default, LevelComplete, Shop}) {
        Corvanta::ShowBanner(placement);
        Corvanta::showBigBanner(placement, Platform::AdPosition::Top, Platform::AdViewPosition::TopCenter);
        Corvanta::ShowInterestitial(placement);
        watch(4);
        Corvanta::showRewardedVideoAds(placement, Corvanta::Instance().get(), [] {});
        watch(4);
        Corvanta::showRVInter(placement, Corvanta::Instance().get(), [] {});
        watch(4);
        Corvanta::hideBanner();
        Corvanta::hideBigBanner();
    }
    Corvanta::Instance()->ShowRateUsDialog(3);
    // Focus is lost first and then regained.
    for (const bool focused : {false, true}) {
        Runtime::current().Post(FocusEvent{focused});
        watch(2);
    }
}

} // namespace Testing::Fuzz
