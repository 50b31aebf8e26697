/*
 * Keeps a queue whose front is the message on show.
 */
#include "platform/desktop/Toasts.h"

#include <algorithm>

namespace Platform {

void Toasts::Show(std::string message) {
    if (std::ranges::find(_messages, message) == _messages.end())
        _messages.push_back(std::move(message));
}

// Drops at most one message a call, however long the step.
void Toasts::Advance(double seconds) {
    if (_messages.empty())
        return;
    _age += seconds;
    if (_age >= shownSeconds) {
        _messages.pop_front();
        _age = 0;
    }
}

} // namespace Platform
