#pragma once

#include <algorithm>
#include <vector>

namespace Velmor::Tarrowind::Server {

/// One page of a ranked list.
struct Page {
    int number = 1;
    int count = 1;
    int begin = 0; ///< Indices into the list.
    int end = 0;
};

/// Page 0 is the one that holds `ownID`, or the first when none does.
template <class Entry>
Page PageOf(const std::vector<const Entry*>& list, int size, int requested, int64_t ownID) {
    const int total = static_cast<int>(list.size());
    const int count = std::max(1, (total + size - 1) / size);
    if (const auto own = std::ranges::find(list, ownID, &Entry::id); requested == 0 && own != list.end())
        requested = static_cast<int>(own - list.begin()) / size + 1;
    const int number = std::clamp(requested, 1, count);
    return {number, count, (number - 1) * size, std::min(number * size, total)};
}

} // namespace Velmor::Tarrowind::Server
