#pragma once

#include <boost/describe/enum.hpp>

namespace Platform {

enum class AdKind { Banner, Rectangle, AppOpen, Interstitial, Rewarded, RewardedInterstitial };
BOOST_DESCRIBE_ENUM(AdKind, Banner, Rectangle, AppOpen, Interstitial, Rewarded, RewardedInterstitial)

struct AdSize {
    /// A width that stands for the whole screen's.
    static constexpr int fullWidth = -1;

    int width;
    int height;

    bool operator==(const AdSize&) const = default;
};

inline constexpr AdSize standardBannerSize{320, 50};
inline constexpr AdSize mediumRectangleSize{300, 250};

/// Where the direct network puts a banner.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// Where the mediated network puts a banner.
enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

} // namespace Platform
