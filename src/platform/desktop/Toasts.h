#pragma once

#include <deque>
#include <string>

namespace Platform {

/// Short messages that show one after another and need no answer. A view inside the game's window draws them.
class Toasts {
public:
    static constexpr double shownSeconds = 2.5;

    /// A message that is showing or waiting already is not repeated.
    void Show(std::string message);
    void Advance(double seconds);

    const std::string* current() const { return _messages.empty() ? nullptr : &_messages.front(); }
    /// How long the current message has been showing.
    double age() const { return _age; }

private:
    std::deque<std::string> _messages;
    double _age = 0;
};

} // namespace Platform
