#pragma once

#include "engine/scene/Template.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The queue of the barracks or of the spell lab, as the client pictures it between syncs: a tap shows a pending entry
/// at once, and a later sync gives that its record. `Entry` is a `QueueEntry`.
template <class Entry>
class OrderQueue {
public:
    /// Both are set by the scene.
    Template prefab;
    Ref<Object> grid;

    const std::vector<Ref<Entry>>& entries() const { return _entries; }

    Entry& Append() { return *_entries.emplace_back(prefab.Instantiate<Entry>(grid)); }

    void Remove(Entry& entry) {
        entry.object().Destroy();
        std::erase(_entries, nullptr);
        Renumber();
    }

    void Clear() { DestroyAll(_entries); }

    /// An entry whose record is not listed stays, since it may still be on its way.
    template <class Records>
    void RemoveReady(const Records& records) {
        for (const Ref<Entry>& entry : std::vector(_entries))
            if (const auto* record = entry->FindIn(records); record && record->ready)
                Remove(*entry);
    }

    /// Gives each unfinished record an entry: the last pending one of its kind, or else a new one.
    template <class Records>
    void ShowUnfinished(const Records& records) {
        for (const auto& record : records) {
            const auto showsIt = [&](const Ref<Entry>& entry) { return entry->databaseID() == record->databaseID; };
            if (record->ready || std::ranges::any_of(_entries, showsIt))
                continue;
            const auto awaitsIt = [&](const Ref<Entry>& entry) { return entry->pending() && entry->id == record->id; };
            const auto pending = std::find_if(_entries.rbegin(), _entries.rend(), awaitsIt);
            (pending != _entries.rend() ? **pending : Append()).Initialize(record);
        }
        Renumber();
    }

private:
    void Renumber() {
        for (int next = 0; const Ref<Entry>& entry : _entries)
            entry->index = next++;
    }

    std::vector<Ref<Entry>> _entries;
};

} // namespace Velmor::Tarrowind
