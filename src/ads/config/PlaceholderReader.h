#pragma once

#include "ads/Terms.h"
#include "ads/config/Documents.h"

#include <memory>

namespace Velmor::Tarrowind::Ads {

/// Holds the placement configuration in force: the game's own, until the remote one replaces it.
class PlaceholderReader {
public:
    /// Null while there is no configuration. It keeps its document alive.
    using Group = std::shared_ptr<const Placeholder>;

    static constexpr char SimpleBannerPlaceHolder[] = "BannerAds";
    static constexpr char MrectPlaceHolder[] = "Mrect";
    static constexpr char OpenAdPlaceHolder[] = "OpenAds";
    static constexpr char RVInterPlaceholder[] = "RVInters";
    static constexpr char ConfigName[] = "Configs";
    static constexpr size_t shortestRemoteText = 50;

    static PlaceholderReader& Instance();

    /// The text of the game's own configuration; empty when there is none.
    std::string localText() const;
    /// A configuration that cannot be read changes nothing, silently.
    void getfromFile();
    /// Throws, and changes nothing, when the text cannot be parsed.
    void setRemoteJson(std::string_view text);
    /// Copies `Configs.Config` into the facade and its managers, if there is a configuration.
    void CopySwitches() const;

    Group getPlceHolderObj(Placeholders placement) const;
    /// Only the fixed groups have a name here.
    Group getPlceHolderObj(std::string_view name) const;
    /// Without a configuration these two are off.
    AdType openAd() const { return _root ? _root->OpenAds.OpenAd : AdType{}; }
    AdType rewardedInterstitial() const { return _root ? _root->RVInters.RVInter : AdType{}; }

    /// Raises the flags below for the networks that `root` uses. None is ever lowered.
    void TraverseRoot(const Root* root);

    std::string jsonFileName = "AdsConfig";
    bool DoubleAdsEnabled = false;
    bool areRewardedAdmob = false, areRewardedMax = false;
    bool areInterAdmob = false, areInterMax = false;
    bool areBannerAdmob = false, areBannerMax = false;

private:
    /// False when the text holds no document.
    bool Adopt(std::string_view text);

    std::shared_ptr<const Root> _root;
};

} // namespace Velmor::Tarrowind::Ads
