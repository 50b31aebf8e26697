#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The framework's two JSON documents. Members are read by these names; one that is absent keeps its default.
namespace Velmor::Tarrowind::Ads {

/// The values of `AdType::Network`. Whatever is not `admob` is served by MAX, but only `max` gets MAX loading.
namespace Networks {
inline constexpr int max = 1, admob = 2, doubleAd = 3;
}

struct AdType {
    bool Enabled = false;
    int Network = 0;
    bool DoubleAds = false;
    bool Adaptive = false;
    bool Expandable = false;
    int StartFromSession = 0;
    bool ShowOnLaunch = false;
    bool ShowOnResume = false;
    int LaunchOpenAdSessionNumber = 0;
    int ResumeOpenAdSessionNumber = 0;

    // Read only from `Configs.Config`.
    bool SDKEnableLogs = true;
    bool SDKDoubleBannerAds = true;
    bool SDKEnableQualityControl = false;
    int SDK_adTimerInter = 30;
    bool SDKEnableFirebaseLogs = true;
    int SDKmaxWaitToShowOpenAd = 7;
    int UserReviewLevelNo = 7;
    bool SDKTestMode = false;
    bool SDKEnableNoInternetCheck = false;
    bool SDKEnableInAppReview = false;
    bool LogAdRequests = false;
    bool LogBannerAdData = false;
    bool SDKEnableAdBreak = false;
    int SDKAdBreakTimer = 90;
    bool byPassCutomRateUsDialog = true;
    bool SDKEnableForceUpdate = true;
    bool LogAFExtraEvents = false;

    bool onAdmob() const { return Network == Networks::admob; }
};

struct Placeholder {
    AdType Inter, RV, SimpleBanner, MedRect, OpenAd, RVInter, Config;
};

/// The placement configuration.
struct Root {
    Placeholder Default, Menu, Selection, Selection1, Selection2, LevelComplete, LevelFailed, GamePlay, GamePlay1,
        AdBreak, Revive, Reward, SkipLevel, Shop, BannerAds, OpenAds, RVInters, Configs;

    /// Every group, in the order above; so the first 14 are in the order of `Placeholders`.
    std::array<const Placeholder*, 18> groups() const;
};

/// The ad revenue that puts a player among the top earners.
struct LTVData {
    float AdLTV_OneDay_Top10Percent = 0;
    float AdLTV_OneDay_Top20Percent = 0;
    float AdLTV_OneDay_Top30Percent = 0;
    float AdLTV_OneDay_Top40Percent = 0;
    float AdLTV_OneDay_Top50Percent = 0;
};

struct RootObject {
    LTVData ltvjson;
};

/// Nothing for a blank text. Throws when the text is no JSON object.
template <class Document>
std::optional<Document> ReadDocument(std::string_view text);

} // namespace Velmor::Tarrowind::Ads
