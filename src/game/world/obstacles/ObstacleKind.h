#pragma once

#include "data/Enums.h"

namespace Velmor::Tarrowind {

/// What tells the three sizes of the obstacle field apart.
struct ObstacleKind {
    /// Null for any other building.
    static const ObstacleKind* Of(Data::BuildingID type);

    /// The setting that holds the cell and look of the obstacle with this number.
    std::string Key(int id) const { return keyPrefix + std::to_string(id); }

    Data::BuildingID type;
    int size;
    int looks;
    /// Its part of a new field.
    double share;
    /// The gold and the seconds that clearing one takes.
    int price;
    float seconds;
    const char* keyPrefix;
    const char* countKey;
};

/// From small to large.
inline constexpr std::array<ObstacleKind, 3> obstacleKinds{{
    {Data::BuildingID::obstacle, 1, 20, 0.55, 100, 10, "Obstacle", "x1Gloomrots"},
    {Data::BuildingID::obstacle2x2, 2, 14, 0.3, 500, 30, "Obstacle2x2", "x2Gloomrots"},
    {Data::BuildingID::obstacle3x3, 3, 8, 0.15, 1000, 60, "Obstacle3x3", "x3Gloomrots"},
}};

inline const ObstacleKind* ObstacleKind::Of(Data::BuildingID type) {
    for (const ObstacleKind& kind : obstacleKinds)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

} // namespace Velmor::Tarrowind
