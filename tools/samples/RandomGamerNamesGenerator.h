#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Velmor::Tarrowind::Samples {

/// Makes up names for test accounts.
class RandomGamerNamesGenerator {
public:
    /// An entry that a table holds twice is drawn twice as often.
    struct Tables {
        std::vector<std::string> prefixes, suffixes, funnyNames, randomTypos, realNames, numbers, specialChar;
    };

    /// Answers a number from 0 to `count` - 1.
    using Draw = std::function<int(int count)>;

    static const Tables& tables();

    static std::string GenerateRandomGamerNames();
    static std::string Compose(const Draw& draw);
};

} // namespace Velmor::Tarrowind::Samples
