#pragma once

#include "platform/services/AdKind.h"

#include <glm/vec4.hpp>

#include <functional>
#include <optional>
#include <string>

namespace Platform {

struct AdInfo {
    std::string unit;
    std::string networkName;
    std::string format;
    double revenue = 0; ///< US dollars.
};

/// The ad network that holds its ads itself, by unit id, and has one set of handlers for each kind.
class MediatedAds {
public:
    struct Setup {
        std::string sdkKey;
        std::string userId;
        bool ageRestricted = false;
        std::optional<bool> userConsent;
        std::optional<bool> doNotSell;
    };

    struct Handlers {
        std::function<void(const AdInfo&)> loaded, displayed, clicked, paid, rewarded, hidden;
        std::function<void(const std::string&unit, const std::string&error)> loadFailed, displayFailed;
    };

    virtual ~MediatedAds() = default;

    virtual void Initialize(const Setup& setup, std::function<void()> done) = 0;
    virtual void SetHandlers(AdKind kind, Handlers handlers) = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;

    /// Harmless while the unit is loading.
    virtual void Load(AdKind kind, const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(AdKind kind, const std::string& unit) = 0;

    /// For both kinds of banner. Harmless when the unit has one already.
    virtual void CreateBanner(AdKind kind, const std::string& unit, AdViewPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, glm::vec4 color) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;
};

} // namespace Platform
