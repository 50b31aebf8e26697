/*
 * Turns the answer to a load request into a held ad or an error for the owner.
 */
#include "ads/formats/AdmobSlot.h"

#include "ads/Framework.h"

namespace Velmor::Tarrowind::Ads {

void AdmobSlot::Load(const std::string& unit) {
    Services().directAds.Load(_kind, unit, Weak(this, &AdmobSlot::OnAnswer));
}

// The owner must have set loaded and loadFailed by now, since calling an empty std::function
// throws.
void AdmobSlot::OnAnswer(const std::shared_ptr<Ad>& ad, const std::string& error) {
    if (!ad)
        return loadFailed(error);
    _ad = ad;
    ad->handlers = handlers;
    loaded(*ad);
}

} // namespace Velmor::Tarrowind::Ads
