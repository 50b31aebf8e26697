#pragma once

#include "platform/desktop/Desktop.h"

#include <map>

namespace Platform {

/// Notifications for later. The desktop keeps no schedule for a program, so they come only while the game runs.
class Reminders {
public:
    using Time = std::chrono::system_clock::time_point;

    explicit Reminders(Desktop& desktop) : _desktop(desktop) {}

    /// Replaces the reminder with that id. With an interval of zero it comes once.
    void Schedule(int id, Notification notification, Time first, std::chrono::seconds interval);
    void CancelAll() { _scheduled.clear(); }

    /// Shows what is due. Times that passed while the machine slept give one notification between them.
    void Update(Time now);

private:
    struct Reminder {
        Notification notification;
        Time next;
        std::chrono::seconds interval;
    };

    Desktop& _desktop;
    std::map<int, Reminder> _scheduled;
};

} // namespace Platform
