/*
 * Plays the mediated ad network on the AdStage and reports by unit id to the handlers of each
 * kind. A full-screen unit moves from `_loading` to `_ready` when the stage fills it, and Show
 * takes it out again. A banner sits in `_banners` from CreateBanner on, and is on the screen once
 * it is both loaded and shown, in either order. Initialize must come first, as Load and
 * CreateBanner do nothing before it.
 */
#include "platform/standins/LocalMediatedAds.h"

#include "platform/desktop/Toasts.h"
#include "platform/standins/Journal.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

namespace Platform {
namespace {

constexpr char service[] = "mediated-ads";

glm::vec2 CornerOf(AdViewPosition position) {
    // Entries follow the enum's numbers: 3 is the centre of the screen, 4 the middle of the left
    // edge.
    constexpr glm::vec2 corners[] = {{0, 0},    {0.5f, 0}, {1, 0},    {0.5f, 0.5f}, {0, 0.5f},
                                     {1, 0.5f}, {0, 1},    {0.5f, 1}, {1, 1}};
    return corners[static_cast<int>(position)];
}

} // namespace

void LocalMediatedAds::Initialize(const Setup& setup, std::function<void()> done) {
    _started = true;
    EventParameters told{{"userId", setup.userId}, {"ageRestricted", int64_t{setup.ageRestricted}}};
    if (setup.userConsent)
        told.emplace_back("userConsent", int64_t{*setup.userConsent});
    if (setup.doNotSell)
        told.emplace_back("doNotSell", int64_t{*setup.doNotSell});
    _journal.Write(service, "initialize", told);
    _callbacks.Post(std::move(done));
}

void LocalMediatedAds::ShowMediationDebugger() {
    _toasts.Show(fmt::format("Test mediation: {} ready, {} loading, {} banners", _ready.size(), _loading.size(),
                             _banners.size()));
}

void LocalMediatedAds::SetCreativeDebuggerEnabled(bool enabled) {
    _journal.Write(service, "creative-debugger", {{"enabled", int64_t{enabled}}});
}

void LocalMediatedAds::Load(AdKind kind, const std::string& unit) {
    // The insert both tests and marks the unit, so a second Load while one is under way is
    // dropped.
    if (!_started || !_loading.insert(unit).second)
        return;
    _journal.Write(service, "load", {{"unit", unit}});
    _stage.Request(kind, [this, kind, unit](bool filled) {
        // Cleared before any handler runs, so `loadFailed` may call Load for the same unit at
        // once.
        _loading.erase(unit);
        if (!filled)
            return Raise(_handlers[kind].loadFailed, unit, AdStage::noFill);
        // Marked ready first, so the `loaded` handler can show the ad straight away.
        _ready.insert(unit);
        Teller(&Handlers::loaded, kind, unit)();
    });
}

void LocalMediatedAds::Show(AdKind kind, const std::string& unit) {
    const auto failed = [this, kind, unit](const std::string& error) {
        Raise(_handlers[kind].displayFailed, unit, error);
    };
    // The erase uses up the ad: one load allows one Show, and the next needs another load.
    if (!_ready.erase(unit))
        return _callbacks.Post([failed] { failed("The ad is not ready"); });
    _stage.Present({
        .kind = kind,
        .unit = unit,
        .displayed = Teller(&Handlers::displayed, kind, unit),
        .paid = Teller(&Handlers::paid, kind, unit),
        .clicked = Teller(&Handlers::clicked, kind, unit),
        .rewarded = Teller(&Handlers::rewarded, kind, unit),
        .closed = Teller(&Handlers::hidden, kind, unit),
        .failed = failed,
    });
}

void LocalMediatedAds::CreateBanner(AdKind kind, const std::string& unit, AdViewPosition position) {
    if (!_started || _banners.contains(unit))
        return;
    const AdSize size = kind == AdKind::Rectangle ? mediumRectangleSize : standardBannerSize;
    const auto& banner = _banners[unit] = _stage.AddBanner(kind, size, CornerOf(position));
    banner->clicked = Teller(&Handlers::clicked, kind, unit);
    _journal.Write(service, "load", {{"unit", unit}});
    // The weak pointer names this very banner, so an answer meant for one since destroyed is
    // dropped even if the unit has a new one.
    _stage.Request(kind, [this, kind, unit, wanted = std::weak_ptr(banner)](bool filled) {
        if (!wanted.expired())
            BannerAnswered(kind, unit, filled);
    });
}

void LocalMediatedAds::SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                               const std::string& value) {
    if (auto* banner = FindBanner(unit); banner && key == "adaptive_banner")
        banner->size.width = value == "true" ? AdSize::fullWidth : standardBannerSize.width;
}

void LocalMediatedAds::SetBannerBackgroundColor(const std::string& unit, glm::vec4 color) {
    if (auto* banner = FindBanner(unit))
        banner->background = color;
}

void LocalMediatedAds::ShowBanner(const std::string& unit) {
    if (auto* banner = FindBanner(unit))
        banner->shown = true;
}

std::function<void()> LocalMediatedAds::Teller(Handler handler, AdKind kind, const std::string& unit) {
    // Handler and revenue are looked up at the time of the event, so changes made after a load or
    // Show still count.
    return [this, handler, kind, unit] {
        const char* format = boost::describe::enum_to_string(kind, "");
        Raise(_handlers[kind].*handler, AdInfo{unit, "Test network", format, _stage.script(kind).revenue});
    };
}

AdStage::Banner* LocalMediatedAds::FindBanner(const std::string& unit) {
    const auto found = _banners.find(unit);
    return found == _banners.end() ? nullptr : found->second.get();
}

void LocalMediatedAds::BannerAnswered(AdKind kind, const std::string& unit, bool filled) {
    if (!filled) {
        // Gone before the handler runs, so it can create the unit's banner afresh.
        DestroyBanner(unit);
        return Raise(_handlers[kind].loadFailed, unit, AdStage::noFill);
    }
    FindBanner(unit)->loaded = true;
    Teller(&Handlers::loaded, kind, unit)();
    // The `loaded` handler may have destroyed the banner, and then nothing is paid.
    if (FindBanner(unit))
        Teller(&Handlers::paid, kind, unit)();
}

} // namespace Platform
