/*
 * Keeps the parsed placement configuration, hands out its groups and copies its switches to the
 * facade and the managers. Local and remote texts both pass through Adopt, which swaps the
 * document and raises the network flags. Adopting does not copy the switches: getfromFile goes on
 * to do so, but after setRemoteJson the caller has to call CopySwitches. A group shares ownership
 * of its document, so one already handed out outlives a swap.
 */
#include "ads/config/PlaceholderReader.h"

#include "ads/Framework.h"
#include "ads/prompts/GooglePlayReviewManager.h"
#include "engine/core/Assets.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind::Ads {

PlaceholderReader& PlaceholderReader::Instance() {
    return Facade().placements();
}

std::string PlaceholderReader::localText() const {
    return Engine::Assets::Read("config/" + jsonFileName + ".json").value_or("");
}

void PlaceholderReader::getfromFile() {
    try {
        if (Adopt(localText()))
            CopySwitches();
    } catch (const std::exception&) {
        // Every later lookup says that the configuration is missing.
    }
}

void PlaceholderReader::setRemoteJson(std::string_view text) {
    // Adopt returns false for a text of blanks and has then dropped the document, so the local one
    // is read back in. A malformed text throws out of Adopt instead, and the document in force
    // stays.
    if (text.size() >= shortestRemoteText && !Adopt(text))
        getfromFile();
}

bool PlaceholderReader::Adopt(std::string_view text) {
    // Parsing comes before the assignment, so that a throw leaves both the document and the flags
    // as they were.
    const auto document = ReadDocument<Root>(text);
    _root = document ? std::make_shared<Root>(*document) : nullptr;
    if (_root)
        TraverseRoot(_root.get());
    return _root != nullptr;
}

void PlaceholderReader::CopySwitches() const {
    if (!_root)
        return;
    const AdType& config = _root->Configs.Config;
    Corvanta& facade = Facade();
    facade.EnableLogs = config.SDKEnableLogs;
    facade.DoubleBannerAds = config.SDKDoubleBannerAds;
    facade.EnableQualityControl = config.SDKEnableQualityControl;
    facade.adTimerInter = config.SDK_adTimerInter;
    facade.enableFirebaseLogs = config.SDKEnableFirebaseLogs;
    facade.maxWaitToShowOpenAd = static_cast<float>(config.SDKmaxWaitToShowOpenAd);
    facade.UserReviewLevelNo = config.UserReviewLevelNo;
    facade.isTestModeEnabled = config.SDKTestMode;
    facade.EnableNoInternetCheck = config.SDKEnableNoInternetCheck;
    GooglePlayReviewManager::Instance()->EnableInAppReview = config.SDKEnableInAppReview;
    facade.LogAFExtraEvents = config.LogAFExtraEvents;
    Firebase().logAdRequests = config.LogAdRequests;
    Firebase().logBannerAdData = config.LogBannerAdData;
    facade.EnableAdBreak = config.SDKEnableAdBreak;
    facade.AdBreakTimer = config.SDKAdBreakTimer;
    facade.byPassCutomRateUsDialog = config.byPassCutomRateUsDialog;
    facade.EnableForceUpdate = config.SDKEnableForceUpdate;
}

PlaceholderReader::Group PlaceholderReader::getPlceHolderObj(Placeholders placement) const {
    if (!_root)
        return nullptr;
    // The returned pointer aims at one group but owns the whole document. A placement without a
    // name gets Default; for the others the enum value is the index into groups(), so reordering
    // either list would hand out the wrong group.
    return {_root, Name(placement).empty() ? &_root->Default : _root->groups().at(static_cast<size_t>(placement))};
}

PlaceholderReader::Group PlaceholderReader::getPlceHolderObj(std::string_view name) const {
    // Two names lead to BannerAds: the caller picks SimpleBanner or MedRect from that one group.
    static constexpr std::pair<std::string_view, Placeholder Root::*> named[] = {
        {SimpleBannerPlaceHolder, &Root::BannerAds},
        {MrectPlaceHolder, &Root::BannerAds},
        {OpenAdPlaceHolder, &Root::OpenAds},
        {RVInterPlaceholder, &Root::RVInters},
        {ConfigName, &Root::Configs}};
    for (const auto& [known, group] : named)
        if (_root && known == name)
            return {_root, &(*_root.*group)};
    return nullptr;
}

void PlaceholderReader::TraverseRoot(const Root* root) {
    if (!root)
        return spdlog::error("Root is null");
    for (const Placeholder* group : root->groups()) {
        // The first group whose interstitial asks for double ads ends the walk. If that is the
        // third group, the other flags reflect the first two alone.
        if (group->Inter.DoubleAds || group->Inter.Network == Networks::doubleAd) {
            DoubleAdsEnabled = true;
            return;
        }
        areInterAdmob |= group->Inter.onAdmob();
        areInterMax |= group->Inter.Network == Networks::max;
        areRewardedAdmob |= group->RV.onAdmob();
        areRewardedMax |= group->RV.Network == Networks::max;
        // One group raises at most one banner flag, with MAX ahead of AdMob: a SimpleBanner on
        // AdMob beside a MedRect on MAX raises areBannerMax.
        if (group->SimpleBanner.Network == Networks::max || group->MedRect.Network == Networks::max)
            areBannerMax = true;
        else if (group->SimpleBanner.onAdmob() || group->MedRect.onAdmob())
            areBannerAdmob = true;
    }
}

} // namespace Velmor::Tarrowind::Ads
