/*
 * Keeps one entry per id and sends those that are due.
 */
#include "platform/desktop/Reminders.h"

namespace Platform {

void Reminders::Schedule(int id, Notification notification, Time first, std::chrono::seconds interval) {
    _scheduled.insert_or_assign(id, Reminder{std::move(notification), first, interval});
}

void Reminders::Update(Time now) {
    for (auto& [id, reminder] : _scheduled) {
        if (now < reminder.next)
            continue;
        _desktop.Notify(reminder.notification);
        // Skips all missed times at once: with next at 100, interval 60 and now at 250, it adds 60
        // * (2 + 1), giving 280.
        if (reminder.interval.count() > 0)
            reminder.next += reminder.interval * ((now - reminder.next) / reminder.interval + 1);
        else
            reminder.next = Time::max();
    }
}

} // namespace Platform
