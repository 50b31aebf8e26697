#pragma once

#include <algorithm>

namespace Velmor::Tarrowind::Ads {

/// Waits of 2, 4, 8, 16, 32 and then always 64 seconds. A success does not shorten them again.
class Backoff {
public:
    float NextDelay() {
        _retryAttempt = std::min(_retryAttempt + 1, lastDoubling);
        return static_cast<float>(1 << _retryAttempt);
    }

private:
    static constexpr int lastDoubling = 6;

    int _retryAttempt = 0;
};

} // namespace Velmor::Tarrowind::Ads
