#pragma once

#include "battle/field/Field.h"

namespace Velmor::Tarrowind::Sim {

/// The standing buildings that a mover's priority lets it choose from, with their distances. Walls are never listed.
class TargetTable {
public:
    TargetTable(const Field& field, const Mover& mover);

    bool empty() const { return _entries.empty(); }
    /// Of equally near ones, the last listed. The table must not be empty.
    int32_t Nearest() const;
    /// Of equally near ones, the first listed comes first.
    std::vector<int32_t> NearestFirst() const;

private:
    /// In the order in which they are listed.
    enum class Group { other, resource, defence };

    struct Entry {
        Group group;
        int32_t building;
        float distance;
    };

    std::vector<Entry> _entries;
};

} // namespace Velmor::Tarrowind::Sim
