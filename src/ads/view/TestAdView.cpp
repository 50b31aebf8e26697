#include "ads/view/TestAdView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "platform/Host.h"
#include "platform/standins/StandIns.h"

namespace Velmor::Tarrowind::Ads {
using Platform::AdStage;
namespace {

AdStage& Stage() {
    return Platform::Host::Current().standIns().stage;
}

} // namespace

REGISTER_COMPONENT(TestAdView);

void TestAdView::Describe(Engine::Fields& fields) {
    fields.Add(FIELDS(_elements, _posters, _countdown, _earned, _continue, _countdownFill));
    fields.Action("Close", [] { Stage().CloseFullScreen(); });
    fields.Action("Click", [] { Stage().ClickFullScreen(); });
}

void TestAdView::LateUpdate() {
    const AdStage::FullScreen* ad = Stage().fullScreen();
    // Elements still hidden while an ad is present mean that it has just opened, so this must run
    // before they are shown. With 3 posters, turns 0 to 3 show posters 0, 1, 2 and 0.
    if (ad && !_elements->activeSelf()) {
        for (size_t i = 0; i < _posters.size(); ++i)
            _posters[i]->SetActive(i == _turn % _posters.size());
        ++_turn;
    }
    _elements->SetActive(ad != nullptr);
    if (!ad)
        return;

    // An ad without a reward counts as 0 s left: no countdown, and `_continue` at once. `_earned`
    // stays hidden, as an empty optional does not equal 0.
    const double remaining = ad->secondsToReward.value_or(0);
    _countdown->SetActive(remaining > 0);
    _countdownFill->SetFill(static_cast<float>(1 - remaining / AdStage::rewardSeconds));
    _earned->SetActive(ad->secondsToReward == 0);
    _continue->SetActive(remaining == 0);
}

} // namespace Velmor::Tarrowind::Ads
