/*
 * Keeps one repeating reminder scheduled for the running game. At start the winning instance drops
 * what was scheduled before and sets the reminder anew, and every frame the reminders are given
 * the current date.
 */
#include "ads/prompts/DailyNotification.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "platform/Application.h"
#include "platform/Host.h"
#include "platform/desktop/Reminders.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind::Ads {
using Platform::Host;

REGISTER_COMPONENT(DailyNotification);

void DailyNotification::Describe(Engine::Fields& fields) {
    fields.Add(FIELDS(NotificationID, Hours, MessageText));
}

void DailyNotification::Start() {
    // The first one lives as long as the run, and a second leaves its schedule alone.
    if (!BecomeInstance())
        return;
    // Comes before the new schedule, which it would otherwise wipe out. Each launch so pushes the
    // first reminder back to a full interval from now.
    Host::Current().reminders().CancelAll();
    spdlog::debug("Notification: Daily Notification Canceled.");
    ScheduleCustom();
}

void DailyNotification::Update() {
    Host::Current().reminders().Update(Engine::Time::Date());
}

void DailyNotification::ScheduleCustom() {
    // The interval serves twice: with `Hours` at 24, a launch at noon is first followed by a
    // reminder at noon the next day, then every 24 hours.
    const std::chrono::hours interval(Hours);
    Host::Current().reminders().Schedule(NotificationID, {Platform::Application::productName, MessageText},
                                         Engine::Time::Date() + interval, interval);
    spdlog::debug("Notification: Scheduled Success.");
}

} // namespace Velmor::Tarrowind::Ads
