/*
 * Turns a table of facade calls into a list of buttons and shows what each call answers. ENTRY
 * wraps a call in a lambda, AnswerOf makes text of its result, and OnCreate creates one button for
 * each row of the table. A press takes the current placement from the CV_SampleScript found
 * through the object's parents, runs the call and writes its name and answer into one shared text.
 * A new row in the table is enough to add a button.
 */
#include "samples/FacadeCalls.h"

#include "ads/Framework.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "samples/CV_SampleScript.h"
#include "samples/SetFirebaseDefaults.h"

namespace Velmor::Tarrowind::Samples {
using namespace Ads;
namespace {

// The second member is a plain function pointer, so the lambdas in the table can capture nothing;
// the facade and the placement come in as arguments.
struct Call {
    const char* name;
    std::string (*make)(Corvanta& facade, Placeholders placement);
};

// Chooses the text form from the result type at compile time. The branches must be "if constexpr",
// since the ones that don't fit, such as formatting a void result, would not compile. The decltype
// does not run the call, so it happens once, in the chosen branch. A date is given as its age: 90
// seconds back reads "90 s ago".
template <class Work>
std::string AnswerOf(Work work) {
    using Result = decltype(work());
    if constexpr (std::is_void_v<Result>) {
        work();
        return "done";
    } else if constexpr (std::is_enum_v<Result>) {
        return Name(work());
    } else if constexpr (std::same_as<Result, Corvanta::Date>) {
        return fmt::format("{:.0f} s ago", SecondsSince(work()));
    } else {
        return fmt::to_string(work());
    }
}

// The callback keeps the pointer and not the text, so the message must outlive it, as a string
// literal does. The facade is looked up when the callback runs.
auto Saying(const char* message) {
    return [message] { Facade()._ShowAndroidToastMessage(message); };
}

// LogException gets the address of this object, which at namespace scope stays valid after the
// button's handler has returned.
const std::runtime_error sampleFailure("A failure made up by the sample");

// A button is named after the very call that it makes.
#define ENTRY(name, ...)                                                                                               \
    Call {                                                                                                             \
        name, [](Corvanta& facade, [[maybe_unused]] Placeholders placement) {                                          \
            return AnswerOf([&] { return __VA_ARGS__; });                                                              \
        }                                                                                                              \
    }
// The name serves both as label and as method: CALL(isInternetAvailable) becomes
// facade.isInternetAvailable() under the label "isInternetAvailable". PROPERTY(EnableLogs) puts
// setEnableLogs(getEnableLogs()) and getEnableLogs() on either side of a comma operator, so
// AnswerOf sees only the getter's result.
#define CALL(name, ...) ENTRY(#name, facade.name(__VA_ARGS__))
/// Sets a property to what it is, and answers that.
#define PROPERTY(name) ENTRY(#name, facade.set##name(facade.get##name()), facade.get##name())

// The buttons appear in the order of these rows. Arguments are evaluated at the press and not when
// the table is built, so getSessionNumber() inside a row is asked anew each time. A row can use
// facade and placement because ENTRY names its lambda's parameters so. Rows that register
// callbacks pass the facade as the owner, since the callbacks may be needed after this scene has
// gone.
const Call calls[] = {
    CALL(isRewardedVideoAvailable, placement),
    CALL(isInterestitialAvailable, placement),
    CALL(isRewardedInterestitialAvailble),
    CALL(isInternetAvailable),
    CALL(canShowInterBecauseOfTimeCheck),
    CALL(canShowDoubleBanners),
    CALL(getSessionNumber),

    CALL(pauseOpenAdsTemporarily),
    CALL(enableOpenAdsWhichWereTemporarilyPaused),
    CALL(isOpenAdsPaused),
    CALL(getShowMultipleOpenAds),
    CALL(enabelRVInterAds),
    CALL(setAdBreakCallBack, &facade, Saying("Time for an ad break."), false),
    CALL(stopAdBreakLogic),

    CALL(openReviewDialogByGoogle),
    CALL(setUserReviewValue, 0),
    CALL(getUserReviewValue),
    CALL(disableNoInternetDialog),

    CALL(updateUserLevelLTV, 0.001, Name(AdFormats::Banner)),
    CALL(logEvent, "SampleEvent"),
    CALL(logEventWithStringValueParameter, "SampleText", "Placement", Name(placement)),
    CALL(logEventWithIntValueParameter, "SampleNumber", "Session", facade.getSessionNumber()),
    CALL(logLevelProgression, LevelStatus::LevelStart, LevelType::Classic, 1, LevelFailReason::NotApplicable),
    CALL(logPowerUpUsage, PowerUpNames::PowerUp1, "Sample"),

    CALL(getRemoteLong, "Var1", 0),
    CALL(getRemoteValuebool, "Var`", false),
    CALL(getValueDouble, "Var2", 0),
    CALL(getValueString, "Var3", ""),
    CALL(setFirebaseRemoteFuntionsForGameLogic, &facade, SetFirebaseDefaults::setFirebaseRemoteDefaults,
         SetFirebaseDefaults::fetchFirebaseRemoveValues),
    CALL(setByteFuntionsForGameLogic, &facade, SetFirebaseDefaults::BtyeBrewRemoteSuccessMethod),

    CALL(log, "A line from the sample."),
    CALL(LogException, &sampleFailure, "The sample logs a failure."),
    CALL(_ShowAndroidToastMessage, "A toast from the sample."),

    CALL(InitializeSDK),
    CALL(isSDKInitialized),
    CALL(setSDKInitCallback, &facade, Saying("The SDKs are initialised.")),
    CALL(StartFirebaseInitializations),
    CALL(ATTStatusRecieved, 100),
    CALL(StartOpenAdLogic, "Call from the sample"),
    CALL(startFirebaseBackupCoroutine),
    CALL(setMainmenuScene),

    PROPERTY(EnableLogs),
    PROPERTY(DoubleBannerAds),
    PROPERTY(EnableQualityControl),
    PROPERTY(adTimerInter),
    PROPERTY(enableFirebaseLogs),
    PROPERTY(maxWaitToShowOpenAd),
    PROPERTY(UserReviewLevelNo),
    PROPERTY(isTestModeEnabled),
    PROPERTY(EnableNoInternetCheck),
    PROPERTY(LogAFExtraEvents),
    PROPERTY(EnableAdBreak),
    PROPERTY(AdBreakTimer),
    PROPERTY(byPassCutomRateUsDialog),
    PROPERTY(EnableForceUpdate),
    PROPERTY(Placeholder_Banner),
    PROPERTY(Placeholder_BigBanner),
    PROPERTY(Placeholder_RVInter),
    PROPERTY(Placeholder_Inter),
    PROPERTY(Placeholder_RV),
    PROPERTY(Placeholder_OpenAd),
    PROPERTY(SDKsessionNumber),
    PROPERTY(SDKStartTime),
    PROPERTY(SDKInitCallSent),
    PROPERTY(AdsSDKInitialized),
    PROPERTY(LoadAdsCallNotSentAlready),
    PROPERTY(currentActiveSceneName),
    PROPERTY(AdShowingAtTheMoment),
    PROPERTY(lastAdShownTime),
    PROPERTY(isBannerClicked),
    PROPERTY(bannerCalledBeforeInit),
    PROPERTY(bannerHideCallSent),
    PROPERTY(bigBannerHideCallSent),
    PROPERTY(bannerBeingShown),
    PROPERTY(BigbannerBeingShown),
    PROPERTY(OpenAdCheck_BannerBeingShown),
    PROPERTY(OpenAdCheck_BigBannerBeingShown),
};

} // namespace

REGISTER_COMPONENT(FacadeCalls);

void FacadeCalls::Describe(Engine::Fields& fields) {
    // OnCreate and the click handler use all three without a test, so the scene has to set them.
    fields.Add(FIELDS(_button, _list, _answer));
}

void FacadeCalls::OnCreate() {
    for (const Call& call : calls) {
        const auto button = _button.Instantiate<Engine::Button>(_list);
        button->object().SetName(call.name);
        button->label()->SetText(call.name);
        // Holding the row by reference works because the table lasts as long as the program. The
        // placement is looked up inside the handler, so a press follows the latest choice in the
        // list. It needs a CV_SampleScript to be found through the parents, as the result is used
        // untested.
        button->onClick.Subscribe(this, [this, &call] {
            const Placeholders placement = object().GetInParents<CV_SampleScript>()->CurrentPlaceholder;
            _answer->SetText(fmt::format("{}: {}", call.name, call.make(Facade(), placement)));
        });
    }
}

} // namespace Velmor::Tarrowind::Samples
