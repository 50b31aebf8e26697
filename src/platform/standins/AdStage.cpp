/*
 * Runs full-screen ads one at a time and keeps track of banners, answering through the callback
 * queue and never directly. An ad passes from Present to the waiting line, then to `_showing`, and
 * leaves on CloseFullScreen, which brings up the next. Advance drives only the reward countdown;
 * the queue has its own.
 */
#include "platform/standins/AdStage.h"

#include <algorithm>
#include <utility>

namespace Platform {

void AdStage::Request(AdKind kind, std::function<void(bool)> done) {
    _callbacks.Post([done = std::move(done), filled = script(kind).fills] { done(filled); }, script(kind).loadSeconds);
}

void AdStage::Present(FullScreen ad) {
    if (script(ad.kind).failsToDisplay) {
        _callbacks.Post([failed = std::move(ad.failed)] { Raise(failed, "The ad could not be displayed"); });
        return;
    }
    if (ad.kind == AdKind::Rewarded || ad.kind == AdKind::RewardedInterstitial)
        ad.secondsToReward = rewardSeconds;
    _waiting.push_back(std::move(ad));
    ShowNext();
}

void AdStage::ClickFullScreen() {
    if (_showing)
        _callbacks.Post(_showing->clicked);
}

void AdStage::CloseFullScreen() {
    if (!_showing)
        return;
    // Posted before ShowNext so that, with equal due times, this ad's `closed` runs ahead of the
    // next one's `displayed`.
    _callbacks.Post(_showing->closed);
    _showing.reset();
    ShowNext();
}

std::shared_ptr<AdStage::Banner> AdStage::AddBanner(AdKind kind, AdSize size, glm::vec2 corner) {
    std::erase_if(_banners, [](const auto& banner) { return banner.expired(); });
    auto banner = std::make_shared<Banner>(Banner{kind, size, corner});
    _banners.push_back(banner);
    return banner;
}

std::shared_ptr<const AdStage::Banner> AdStage::banner(AdKind kind) const {
    for (const auto& each : _banners)
        if (auto banner = each.lock(); banner && banner->kind == kind && banner->loaded && banner->shown)
            return banner;
    return nullptr;
}

void AdStage::ClickBanner(AdKind kind) {
    if (const auto clicked = banner(kind))
        _callbacks.Post(clicked->clicked);
}

void AdStage::Advance(double seconds) {
    if (!_showing || !_showing->secondsToReward)
        return;
    // With 3 seconds to go, steps of 2 and 1.5 leave 1 and then 0, never less.
    _showing->secondsToReward = std::max(0.0, *_showing->secondsToReward - seconds);
    // Emptying `rewarded` makes the reward come once: later calls post an empty function, which
    // the queue drops.
    if (_showing->secondsToReward == 0)
        _callbacks.Post(std::exchange(_showing->rewarded, nullptr));
}

void AdStage::ShowNext() {
    if (_showing || _waiting.empty())
        return;
    _showing = std::move(_waiting.front());
    _waiting.pop_front();
    _callbacks.Post(_showing->displayed);
    _callbacks.Post(_showing->paid);
}

} // namespace Platform
