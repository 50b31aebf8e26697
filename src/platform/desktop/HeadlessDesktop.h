/*
 * Appends each request to a public list, in the order of the calls, so that a caller can read back
 * what would have reached a real desktop.
 */
#pragma once

#include "platform/desktop/Desktop.h"

namespace Platform {

/// Does nothing, and remembers what it was asked.
class HeadlessDesktop final : public Desktop {
public:
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Vibrate(const VibrationPattern& pattern) override { vibrations.push_back(pattern); }
    void Notify(const Notification& notification) override { notifications.push_back(notification); }
    bool HasNetwork() const override { return online; }

    std::vector<std::string> openedUrls;
    std::vector<VibrationPattern> vibrations;
    std::vector<Notification> notifications;
    // Set by the caller; it is what HasNetwork answers.
    bool online = true;
};

} // namespace Platform
