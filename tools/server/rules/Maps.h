#pragma once

#include "data/Enums.h"

#include <vector>

namespace Velmor::Tarrowind::Server {

struct Cell {
    int x = -1;
    int y = -1;

    bool operator==(const Cell&) const = default;
};

struct Plot {
    Data::BuildingID kind;
    Cell cell;
};

/// The buildings of a map of tables/maps.txt, in reading order.
const std::vector<Plot>& MapNamed(const std::string& name);

} // namespace Velmor::Tarrowind::Server
