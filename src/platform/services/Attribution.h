/*
 * An abstract interface and the plain structs its calls take. Credentials and consent go in
 * through Setup, while answers come back through the handlers given to OnRequestResponse and
 * Start.
 */
#pragma once

#include "platform/services/EventParameters.h"

#include <functional>
#include <optional>

namespace Platform {

/// Tells which campaign brought a player, and what that player earns.
class Attribution {
public:
    // Both answers are false until they are set.
    struct GdprConsent {
        bool dataUsage = false;
        bool adsPersonalization = false;
    };

    struct Setup {
        std::string developerKey;
        std::string appId;
        bool debug = false;
        // Unset differs from false: it tells an implementation that nothing was chosen. The same
        // holds for `consent`.
        std::optional<bool> collectTcfData;
        std::optional<GdprConsent> consent;
    };

    struct ConversionListener {
        // Each may be left empty, and calling an empty std::function throws, so an implementation
        // must check first.
        std::function<void(const std::string&)> conversionData, conversionFailed, appOpenData, appOpenFailed;
    };

    struct AdRevenue {
        std::string monetizationNetwork;
        std::string mediationNetwork;
        double revenue = 0;
        std::string currency;
        TextParameters extras;
    };

    virtual ~Attribution() = default;

    virtual void OnRequestResponse(std::function<void(int statusCode)> answered) = 0;
    // The listener comes by value, so an implementation can move it into its own keeping.
    virtual void Start(const Setup& setup, ConversionListener listener) = 0;
    virtual void StartAdRevenue(bool debug) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
    virtual void SendEvent(const std::string& name, const TextParameters& values) = 0;
    virtual void SetUninstallToken(const std::string& token) = 0;
    virtual void Log(const std::string& tag, const std::string& text) = 0;
};

} // namespace Platform
