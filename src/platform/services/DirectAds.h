#pragma once

#include "platform/services/AdKind.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Platform {

struct AdValue {
    int64_t micros = 0;
    std::string currencyCode;
};

/// The ad network whose ads are objects, each with handlers of its own. An ad may be let go of at any time, even
/// from inside one of its handlers: a banner then raises nothing more, and a full-screen ad that shows plays to its
/// end.
class DirectAds {
public:
    using Extras = std::map<std::string, std::string>;

    class FullScreenAd {
    public:
        struct Handlers {
            std::function<void()> opened, closed, impressionRecorded, clicked;
            std::function<void(const std::string& error)> failedToOpen;
            std::function<void(const AdValue&)> paid;
        } handlers;

        virtual ~FullScreenAd() = default;
        /// An ad can be shown once.
        virtual bool CanShow() const = 0;
        virtual void Show(std::function<void()> rewarded = {}) = 0;
        virtual std::string ResponseInfo() const = 0;
    };

    /// On the screen from when it has loaded until it is let go of.
    class BannerView {
    public:
        struct Handlers {
            std::function<void()> loaded, opened, closed;
            std::function<void(const std::string& error)> loadFailed;
            std::function<void(const AdValue&)> paid;
        } handlers;

        virtual ~BannerView() = default;
        virtual void Load(const Extras& extras) = 0;
    };

    /// Either an ad, or why there is none.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;

    virtual ~DirectAds() = default;

    virtual void Initialize(std::function<void()> done) = 0;
    virtual void Load(AdKind kind, const std::string& unit, LoadCallback done) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unit, AdSize size, AdPosition position) = 0;
    virtual AdSize AdaptiveBannerSize() const = 0;
};

} // namespace Platform
