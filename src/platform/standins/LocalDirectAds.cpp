/*
 * Plays the direct ad network on the AdStage: loads go through Request, which journals them and
 * asks the stage for a fill, and the answer yields a LocalAd or updates a LocalBanner. Initialize
 * must come first, or loads answer with an error. A LocalAd is kept alive by the stage while it
 * waits or shows, whereas a LocalBanner belongs to its holder and its callbacks keep only weak
 * references.
 */
#include "platform/standins/LocalDirectAds.h"

#include "platform/standins/AdStage.h"
#include "platform/standins/Journal.h"

#include <cmath>
#include <utility>

namespace Platform {
namespace {

using Backstage = LocalDirectAds::Backstage;

constexpr char service[] = "direct-ads";

// The amount is in millionths of a dollar: the default revenue of 0.001 becomes 1000. Rounding
// absorbs what the multiplication leaves over.
AdValue ValueOf(AdKind kind, AdStage& stage) {
    return {std::llround(stage.script(kind).revenue * 1e6), "USD"};
}

glm::vec2 CornerOf(AdPosition position) {
    // Indexed by the enum's number, so the entries must keep its order: 0 gives the top centre, 5
    // the bottom right.
    constexpr glm::vec2 corners[] = {{0.5f, 0}, {0.5f, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5f, 0.5f}};
    return corners[static_cast<int>(position)];
}

/// A callback that does nothing once `owner` is gone, and otherwise keeps it alive while `action` runs.
template <class Owner, class Action>
auto WhileHeld(Owner& owner, Action action) {
    // `owner` must already belong to a `shared_ptr`; in a constructor the weak pointer would be
    // empty and the action would never run.
    return [weak = owner.weak_from_this(), action](const auto&... arguments) {
        if (const auto held = weak.lock())
            action(*held, arguments...);
    };
}

/// Answers with an error, or with an empty text when there is an ad.
void Request(Backstage& backstage, AdKind kind, const std::string& unit, const DirectAds::Extras& extras,
             std::function<void(const std::string& error)> done) {
    if (!backstage.started)
        return backstage.callbacks.Post([done] { done("The network is not initialised"); });
    TextParameters parameters{{"unit", unit}};
    parameters.insert(parameters.end(), extras.begin(), extras.end());
    backstage.journal.WriteTexts(service, "load", parameters);
    backstage.stage.Request(kind, [done](bool filled) { done(filled ? "" : AdStage::noFill); });
}

class LocalAd final : public DirectAds::FullScreenAd, public std::enable_shared_from_this<LocalAd> {
public:
    LocalAd(AdStage& stage, AdKind kind, std::string unit) : _stage(stage), _kind(kind), _unit(std::move(unit)) {}

    bool CanShow() const override { return !_spent; }
    std::string ResponseInfo() const override { return "test ad for " + _unit; }

    void Show(std::function<void()> rewarded) override {
        // Spent from the first call, even if the display then fails, so one load gives one showing
        // at most.
        if (std::exchange(_spent, true))
            return;
        // The callbacks share ownership, so the ad outlives a caller who lets go of it after Show.
        // They look up `handlers` as they run, so later changes count.
        const auto ad = shared_from_this();
        _stage.Present({
            .kind = _kind,
            .unit = _unit,
            .displayed =
                [ad] {
                    Raise(ad->handlers.opened);
                    Raise(ad->handlers.impressionRecorded);
                },
            .paid = [ad] { Raise(ad->handlers.paid, ValueOf(ad->_kind, ad->_stage)); },
            .clicked = [ad] { Raise(ad->handlers.clicked); },
            .rewarded = std::move(rewarded),
            .closed = [ad] { Raise(ad->handlers.closed); },
            .failed = [ad](const std::string& error) { Raise(ad->handlers.failedToOpen, error); },
        });
    }

private:
    AdStage& _stage;
    AdKind _kind;
    std::string _unit;
    bool _spent = false;
};

class LocalBanner final : public DirectAds::BannerView, public std::enable_shared_from_this<LocalBanner> {
public:
    LocalBanner(Backstage& backstage, std::string unit, std::shared_ptr<AdStage::Banner> banner)
        : _backstage(backstage), _unit(std::move(unit)), _banner(std::move(banner)) {}

    void Load(const DirectAds::Extras& extras) override {
        // The view owns `_banner`, so a strong reference in here would be a cycle and the banner
        // would never leave the screen.
        _banner->clicked = WhileHeld(*this, [](LocalBanner& view) {
            Raise(view.handlers.opened);
            Raise(view.handlers.closed);
        });
        Request(_backstage, _banner->kind, _unit, extras,
                WhileHeld(*this, [](LocalBanner& view, const std::string& error) { view.Loaded(error); }));
    }

private:
    void Loaded(const std::string& error) {
        // A failed reload leaves the flags alone, so an ad already on the screen stays.
        if (!error.empty())
            return Raise(handlers.loadFailed, error);
        _banner->loaded = _banner->shown = true;
        Raise(handlers.loaded);
        _backstage.callbacks.Post(WhileHeld(*this, [](LocalBanner& view) {
            Raise(view.handlers.paid, ValueOf(view._banner->kind, view._backstage.stage));
        }));
    }

    Backstage& _backstage;
    std::string _unit;
    std::shared_ptr<AdStage::Banner> _banner;
};

} // namespace

void LocalDirectAds::Initialize(std::function<void()> done) {
    // Set before `done` runs, so a Load straight after this call is accepted.
    _backstage.started = true;
    _backstage.journal.Write(service, "initialize");
    _backstage.callbacks.Post(std::move(done));
}

void LocalDirectAds::Load(AdKind kind, const std::string& unit, LoadCallback done) {
    Request(_backstage, kind, unit, {}, [this, kind, unit, done](const std::string& error) {
        done(error.empty() ? std::make_shared<LocalAd>(_backstage.stage, kind, unit) : nullptr, error);
    });
}

std::shared_ptr<DirectAds::BannerView> LocalDirectAds::CreateBanner(const std::string& unit, AdSize size,
                                                                    AdPosition position) {
    // The kind picks the script, and with it the fill, delay and revenue.
    const AdKind kind = size == mediumRectangleSize ? AdKind::Rectangle : AdKind::Banner;
    return std::make_shared<LocalBanner>(_backstage, unit, _backstage.stage.AddBanner(kind, size, CornerOf(position)));
}

} // namespace Platform
