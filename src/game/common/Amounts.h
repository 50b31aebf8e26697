/*
 * Holds an amount for each of the four resources, to be read by field or by ResourceKind, added
 * and compared.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Velmor::Tarrowind {

BOOST_DEFINE_ENUM_CLASS(ResourceKind, gold, power, wood, gems)

/// So much of each resource: a stock, a capacity or a price.
struct Amounts {
    int gold = 0;
    int power = 0;
    int wood = 0;
    int gems = 0;

    int operator[](ResourceKind kind) const {
        switch (kind) {
        case ResourceKind::gold: return gold;
        case ResourceKind::power: return power;
        case ResourceKind::wood: return wood;
        case ResourceKind::gems: return gems;
        }
        // Reached only by a value cast from outside the enumerators.
        return 0;
    }

    Amounts& operator+=(const Amounts& other) {
        // The braces fill the fields in declaration order, so reordering the fields would mix up
        // the resources here.
        return *this = {gold + other.gold, power + other.power, wood + other.wood, gems + other.gems};
    }
    bool operator==(const Amounts&) const = default;
};

} // namespace Velmor::Tarrowind
