#pragma once

#include "platform/services/DirectAds.h"

namespace Platform {

class AdStage;
class CallbackQueue;
class Journal;

class LocalDirectAds final : public DirectAds {
public:
    // Banners hold this by reference, so the LocalDirectAds must outlive them; they also see
    // `started` change.
    struct Backstage {
        CallbackQueue& callbacks;
        Journal& journal;
        AdStage& stage;
        bool started = false;
    };

    LocalDirectAds(CallbackQueue& callbacks, Journal& journal, AdStage& stage)
        : _backstage{callbacks, journal, stage} {}

    void Initialize(std::function<void()> done) override;
    void Load(AdKind kind, const std::string& unit, LoadCallback done) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unit, AdSize size, AdPosition position) override;
    AdSize AdaptiveBannerSize() const override { return {AdSize::fullWidth, standardBannerSize.height}; }

private:
    Backstage _backstage;
};

} // namespace Platform
