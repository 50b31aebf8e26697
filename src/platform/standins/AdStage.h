#pragma once

#include "platform/services/AdKind.h"
#include "platform/standins/CallbackQueue.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// The test ads of both networks that are on the screen, and how they behave. A view draws it and passes on taps.
class AdStage {
public:
    struct Script {
        bool fills = true;
        double loadSeconds = 0.2;
        bool failsToDisplay = false;
        double revenue = 0.001;
    };

    struct FullScreen {
        AdKind kind;
        std::string unit;
        std::function<void()> displayed, paid, clicked, rewarded, closed;
        std::function<void(const std::string& error)> failed;
        /// Counts down while the ad shows; nothing for an ad without a reward.
        std::optional<double> secondsToReward;
    };

    struct Banner {
        AdKind kind;
        AdSize size;
        /// (0, 0) is the top left of the screen and (1, 1) the bottom right.
        glm::vec2 corner;
        std::optional<glm::vec4> background;
        bool loaded = false;
        bool shown = false;
        std::function<void()> clicked;
    };

    static constexpr double rewardSeconds = 3;
    static constexpr char noFill[] = "No fill";

    explicit AdStage(CallbackQueue& callbacks) : _callbacks(callbacks) {}

    Script& script(AdKind kind) { return _scripts[kind]; }
    /// Answers after the scripted time whether there is an ad of that kind.
    void Request(AdKind kind, std::function<void(bool filled)> done);

    /// It waits its turn when another ad is showing.
    void Present(FullScreen ad);
    const FullScreen* fullScreen() const { return _showing ? &*_showing : nullptr; }
    void ClickFullScreen();
    void CloseFullScreen();

    /// The banner leaves the screen when its owner lets go of it.
    std::shared_ptr<Banner> AddBanner(AdKind kind, AdSize size, glm::vec2 corner);
    /// The banner of that kind that is on the screen, if any.
    std::shared_ptr<const Banner> banner(AdKind kind) const;
    void ClickBanner(AdKind kind);

    void Advance(double seconds);

private:
    void ShowNext();

    CallbackQueue& _callbacks;
    std::map<AdKind, Script> _scripts;
    std::deque<FullScreen> _waiting;
    std::optional<FullScreen> _showing;
    std::vector<std::weak_ptr<Banner>> _banners;
};

} // namespace Platform
