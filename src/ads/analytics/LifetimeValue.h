#pragma once

#include <string>
#include <vector>

namespace Velmor::Tarrowind::Ads {

/// Sums what the ads of this install have earned, and reports each threshold that the total crosses.
class LifetimeValue {
public:
    void Load();
    void Queue(double revenue, std::string format) { _pending.push_back({revenue, std::move(format)}); }
    void AddPending();

private:
    struct Payment {
        double revenue;
        std::string format;
    };

    std::vector<Payment> _pending;
    double _total = 0;
};

} // namespace Velmor::Tarrowind::Ads
