#pragma once

#include "engine/core/Ref.h"
#include "platform/services/DirectAds.h"

namespace Velmor::Tarrowind::Ads {

/// Holds the AdMob ad of one full-screen format, and gives each new ad the same handlers.
class AdmobSlot final : public Engine::Tracked {
public:
    using Ad = Platform::DirectAds::FullScreenAd;

    explicit AdmobSlot(Platform::AdKind kind) : _kind(kind) {}

    Ad::Handlers handlers;
    std::function<void(const Ad&)> loaded;
    std::function<void(const std::string& error)> loadFailed;

    /// The ad that is held stays until the new one arrives.
    void Load(const std::string& unit);
    void Drop() { _ad.reset(); }

    bool holdsAd() const { return _ad != nullptr; }
    bool CanShow() const { return _ad && _ad->CanShow(); }
    /// Only when `CanShow`.
    void Show(std::function<void()> rewarded = {}) { _ad->Show(std::move(rewarded)); }

private:
    void OnAnswer(const std::shared_ptr<Ad>& ad, const std::string& error);

    Platform::AdKind _kind;
    std::shared_ptr<Ad> _ad;
};

} // namespace Velmor::Tarrowind::Ads
