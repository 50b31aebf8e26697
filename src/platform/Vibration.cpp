/*
 * Hands fixed patterns to the current Host's desktop.
 */
#include "platform/Vibration.h"

#include "platform/Host.h"
#include "platform/desktop/Desktop.h"

namespace Platform::Vibration {
using namespace std::chrono_literals;

void Pop() {
    Host::Current().desktop().Vibrate({15ms});
}

void Peek() {
    Host::Current().desktop().Vibrate({25ms});
}

void Nope() {
    // On 40, off 60, on 40; the last pause starts no pulse.
    Host::Current().desktop().Vibrate({40ms, 60ms, 40ms, 60ms});
}

} // namespace Platform::Vibration
