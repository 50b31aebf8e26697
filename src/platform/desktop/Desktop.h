#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Platform {

/// How long the motor is on, then off, then on, and so forth.
using VibrationPattern = std::vector<std::chrono::milliseconds>;

struct Notification {
    std::string title;
    std::string text;

    bool operator==(const Notification&) const = default;
};

/// What the program asks of the desktop outside its own window.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Vibrate(const VibrationPattern& pattern) = 0;
    virtual void Notify(const Notification& notification) = 0;
    virtual bool HasNetwork() const = 0;

    /// Called once a frame.
    virtual void Update() {}
};

} // namespace Platform
