#pragma once

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <utility>
#include <vector>

namespace Velmor::Tarrowind {

/// A record's id and a cell of the stage's grid.
struct ItemToAdd {
    int64_t id = 0;
    int32_t x = 0;
    int32_t y = 0;
};

/// Deployments of one sort that wait for the simulation's next step.
class DeploymentQueue {
public:
    void Add(ItemToAdd item) { _items.push_back(item); }
    void Clear() { _items.clear(); }
    bool empty() const { return _items.empty(); }

    /// Empties the queue into the entries of a frame record, handing `deploy(record, x, y)` each item's record. One
    /// whose record is gone is dropped. The last queued goes first: whoever replays the entries in order must meet the
    /// same battle.
    template <class Entry>
    void Flush(std::vector<Entry>& entries, const auto& records, auto idOf, auto deploy) {
        const std::vector<ItemToAdd> items = std::exchange(_items, {});
        for (const ItemToAdd& item : items | std::views::reverse) {
            if (const auto record = std::ranges::find(records, item.id, idOf); record != records.end()) {
                deploy(*record, item.x, item.y);
                entries.push_back({item.id, item.x, item.y});
            }
        }
    }

private:
    std::vector<ItemToAdd> _items;
};

} // namespace Velmor::Tarrowind
