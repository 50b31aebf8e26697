/*
 * Reads anchors from their written form. A known name gives its corners from a table; any other
 * text goes to the `Parse` for `Insets`, whose four numbers are then taken as the two corners.
 */
#include "engine/ui/Anchors.h"

#include "engine/scene/Parse.h"

namespace Engine {

void Parse(std::string_view text, Anchors& value) {
    // The keys are views of literals, which last as long as the program. Y grows downwards, so
    // "fill-bottom" has both corners at y = 1 and stretches along x only.
    static const std::map<std::string_view, Anchors> named{
        {"top-left", Anchors::At({0, 0})},     {"top", Anchors::At({0.5f, 0})},
        {"top-right", Anchors::At({1, 0})},    {"left", Anchors::At({0, 0.5f})},
        {"center", Anchors::At({0.5f, 0.5f})}, {"right", Anchors::At({1, 0.5f})},
        {"bottom-left", Anchors::At({0, 1})},  {"bottom", Anchors::At({0.5f, 1})},
        {"bottom-right", Anchors::At({1, 1})}, {"fill", Anchors::Fill()},
        {"fill-top", {{0, 0}, {1, 0}}},        {"fill-bottom", {{0, 1}, {1, 1}}},
        {"fill-left", {{0, 0}, {0, 1}}},       {"fill-right", {{1, 0}, {1, 1}}},
        {"fill-x", {{0, 0.5f}, {1, 0.5f}}},    {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    };
    if (const auto match = named.find(text); match != named.end()) {
        value = match->second;
        return;
    }
    // Insets are written the same way: two numbers stand for both corners.
    Insets fractions;
    Parse(text, fractions);
    // So "0.5 1" gives (0.5, 1) for both corners, the same as "bottom".
    value = {{fractions.left, fractions.top}, {fractions.right, fractions.bottom}};
}

} // namespace Engine
