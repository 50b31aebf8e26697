#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Platform {

/// Asks the player whether ads may be requested, where the law wants that.
class Consent {
public:
    using Callback = std::function<void(const std::optional<std::string>& error)>;

    virtual ~Consent() = default;

    virtual void Update(bool underAgeOfConsent, Callback done) = 0;
    virtual void ShowFormIfRequired(Callback done) = 0;
    virtual bool CanRequestAds() const = 0;
};

} // namespace Platform
