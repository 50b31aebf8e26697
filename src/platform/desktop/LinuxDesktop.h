/*
 * Declares the desktop for a real session, which owns the rumble device and the processes it has
 * started.
 */
#pragma once

#include "platform/desktop/Desktop.h"
#include "platform/desktop/Rumble.h"

#include <sys/types.h>

namespace Platform {

class LinuxDesktop final : public Desktop {
public:
    ~LinuxDesktop() override;

    void OpenUrl(const std::string& url) override;
    void Vibrate(const VibrationPattern& pattern) override { _rumble.Play(pattern); }
    void Notify(const Notification& notification) override;
    bool HasNetwork() const override;
    void Update() override;

private:
    Rumble _rumble;
    // Children not yet collected; one that has ended stays a zombie until Update.
    std::vector<pid_t> _openers;
};

} // namespace Platform
