/*
 * Writes the remaining time, or the notice that the war is over, with a label beside it during
 * preparation. It keeps no time of its own, so the caller has to call `Show` again for each
 * change.
 */
#include "game/screens/social/war/WarClock.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "game/common/Language.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(WarClock);

namespace {

std::string_view PreparationLabel() {
    using enum LanguageID;
    switch (Language::language()) {
    case persian: return "زمان آماده سازی";
    case arabic: return "وقت التحضير";
    case german: return "Vorbereitungszeit";
    case russian:
    case spanish:
    case french:
    case italian: return "";
    default: return "Preparation Time";
    }
}

} // namespace

void WarClock::Describe(Fields& fields) {
    fields.Add(FIELDS(_warTimer, _warTimerText));
}

void WarClock::Show(double secondsLeft, bool preparing) {
    using namespace std::chrono;
    // Fractions of a second are cut off and whole days taken out: both 3661.9 and 90061 seconds
    // read 01:01:01.
    const hh_mm_ss time(seconds(static_cast<int64_t>(secondsLeft)) % days(1));
    _warTimer->SetText(
        fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count()));
    ShowLabel(preparing ? PreparationLabel() : "");
}

void WarClock::ShowEnded() {
    _warTimer->SetText(text("War has ended", "جنگ به پایان رسید"));
    ShowLabel("");
}

void WarClock::ShowLabel(std::string_view label) {
    _warTimerText->SetText(label);
    // An empty label hides its text object, as happens during battle.
    SetActive(_warTimerText, !label.empty());
}

} // namespace Velmor::Tarrowind
