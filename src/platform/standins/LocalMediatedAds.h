/*
 * Stands in for an ad mediation service within the process. Handlers are kept by ad kind, while
 * loading, readiness and banners are kept by the unit's text. The queue, journal, stage and toasts
 * are held by reference and have to outlive this object.
 */
#pragma once

#include "platform/services/MediatedAds.h"
#include "platform/standins/AdStage.h"

#include <set>

namespace Platform {

class Journal;
class Toasts;

class LocalMediatedAds final : public MediatedAds {
public:
    LocalMediatedAds(CallbackQueue& callbacks, Journal& journal, AdStage& stage, Toasts& toasts)
        : _callbacks(callbacks), _journal(journal), _stage(stage), _toasts(toasts) {}

    void Initialize(const Setup& setup, std::function<void()> done) override;
    // Replaces the kind's whole set of handlers; one that is missing from the new set does not
    // survive from the old.
    void SetHandlers(AdKind kind, Handlers handlers) override { _handlers[kind] = std::move(handlers); }
    void ShowMediationDebugger() override;
    void SetCreativeDebuggerEnabled(bool enabled) override;

    void Load(AdKind kind, const std::string& unit) override;
    bool IsReady(const std::string& unit) const override { return _ready.contains(unit); }
    void Show(AdKind kind, const std::string& unit) override;

    void CreateBanner(AdKind kind, const std::string& unit, AdViewPosition position) override;
    void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& unit, glm::vec4 color) override;
    void ShowBanner(const std::string& unit) override;
    // Gives up this object's share of the banner; an unknown unit is ignored.
    void DestroyBanner(const std::string& unit) override { _banners.erase(unit); }

private:
    using Handler = std::function<void(const AdInfo&)> Handlers::*;

    /// A callback that raises one of the kind's handlers for the unit.
    std::function<void()> Teller(Handler handler, AdKind kind, const std::string& unit);
    AdStage::Banner* FindBanner(const std::string& unit);
    void BannerAnswered(AdKind kind, const std::string& unit, bool filled);

    CallbackQueue& _callbacks;
    Journal& _journal;
    AdStage& _stage;
    Toasts& _toasts;
    bool _started = false;
    std::map<AdKind, Handlers> _handlers;
    // The unit alone is the key, so the same text used under two kinds would share one state.
    std::set<std::string> _loading, _ready;
    std::map<std::string, std::shared_ptr<AdStage::Banner>> _banners;
};

} // namespace Platform
