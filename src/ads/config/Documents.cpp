/*
 * Fills the plain structs of the configuration from JSON by walking their described members, so
 * that no field needs parsing code of its own. ReadDocument checks the text and its top level,
 * then the Read overloads recurse by member name down to bool, int and float. Below the top level
 * nothing is rejected: a member that is absent or of the wrong kind keeps its default. The same
 * member lists give Root::groups its order.
 */
#include "ads/config/Documents.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <nlohmann/json.hpp>

namespace Velmor::Tarrowind::Ads {

// A field missing from these lists is never read and silently keeps its default, so a new field
// needs an entry here as well as in its struct.
BOOST_DESCRIBE_STRUCT(AdType, (),
                      (Enabled, Network, DoubleAds, Adaptive, Expandable, StartFromSession, ShowOnLaunch, ShowOnResume,
                       LaunchOpenAdSessionNumber, ResumeOpenAdSessionNumber, SDKEnableLogs, SDKDoubleBannerAds,
                       SDKEnableQualityControl, SDK_adTimerInter, SDKEnableFirebaseLogs, SDKmaxWaitToShowOpenAd,
                       UserReviewLevelNo, SDKTestMode, SDKEnableNoInternetCheck, SDKEnableInAppReview, LogAdRequests,
                       LogBannerAdData, SDKEnableAdBreak, SDKAdBreakTimer, byPassCutomRateUsDialog,
                       SDKEnableForceUpdate, LogAFExtraEvents))
BOOST_DESCRIBE_STRUCT(Placeholder, (), (Inter, RV, SimpleBanner, MedRect, OpenAd, RVInter, Config))
BOOST_DESCRIBE_STRUCT(Root, (),
                      (Default, Menu, Selection, Selection1, Selection2, LevelComplete, LevelFailed, GamePlay,
                       GamePlay1, AdBreak, Revive, Reward, SkipLevel, Shop, BannerAds, OpenAds, RVInters, Configs))
BOOST_DESCRIBE_STRUCT(LTVData, (),
                      (AdLTV_OneDay_Top10Percent, AdLTV_OneDay_Top20Percent, AdLTV_OneDay_Top30Percent,
                       AdLTV_OneDay_Top40Percent, AdLTV_OneDay_Top50Percent))
BOOST_DESCRIBE_STRUCT(RootObject, (), (ltvjson))

namespace {

using Json = nlohmann::json;

template <class Record, class Visitor>
void ForEachMember(Visitor visit) {
    boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_public>>(visit);
}

/// A value of the wrong kind counts as absent.
void Read(const Json& json, bool& value) {
    if (json.is_boolean())
        value = json.get<bool>();
}

void Read(const Json& json, int& value) {
    // Clamped as a double first, because converting an out-of-range value to int is undefined:
    // 3000000000 becomes INT_MAX, and 7.9 becomes 7.
    if (json.is_number())
        value = static_cast<int>(std::clamp<double>(json.get<double>(), INT_MIN, INT_MAX));
}

void Read(const Json& json, float& value) {
    if (json.is_number())
        value = json.get<float>();
}

template <class Record>
void Read(const Json& json, Record& record) {
    ForEachMember<Record>([&](auto member) {
        // On anything but an object, find returns end(), so a group written as null or as a number
        // leaves its whole record at the defaults.
        if (const auto found = json.find(member.name); found != json.end())
            Read(*found, record.*member.pointer);
    });
}

} // namespace

std::array<const Placeholder*, 18> Root::groups() const {
    decltype(groups()) all{};
    size_t count = 0;
    // The array size must match the described list: a nineteenth member would make at() throw, and
    // a missing one would leave a null pointer at the end.
    ForEachMember<Root>([&](auto member) { all.at(count++) = &(this->*member.pointer); });
    return all;
}

template <class Document>
std::optional<Document> ReadDocument(std::string_view text) {
    // Tested ahead of the parser, which throws on empty input; blank text is thus told apart from
    // broken text.
    if (text.find_first_not_of(" \t\r\n") == text.npos)
        return std::nullopt;
    const Json json = Json::parse(text);
    if (!json.is_object())
        throw std::invalid_argument("The document is no JSON object");
    Document document;
    Read(json, document);
    return document;
}

// The template's body is visible in this source file alone, so each further document type needs
// its own instantiation here to link.
template std::optional<Root> ReadDocument(std::string_view);
template std::optional<RootObject> ReadDocument(std::string_view);

} // namespace Velmor::Tarrowind::Ads
