/*
 * Checks that merging draws of one texture never changes the picture. Three squares go into a draw
 * list in the order wall, tower, wall, and the calls that come out are compared by texture and
 * number of vertices. Only the place of the second wall differs between the two cases.
 */
#include "engine/graphics/DrawCalls.h"

#include "engine/graphics/Texture.h"

#include <gtest/gtest.h>

namespace Engine {

TEST(DrawCalls, MergeOnlyWhereTheOrderCannotShow) {
    const auto make = [] { return std::make_shared<Texture>(Vec2i(4), [] { return Bitmap(Vec2i(4)); }); };
    const auto wall = make();
    const auto tower = make();
    const auto callsWithSecondWallAt = [&](float x) {
        DrawList list;
        list.Reset({400, 100});
        for (const auto& [texture, left] : {std::pair{wall, 0.f}, {tower, 100.f}, {wall, x}})
            list.Draw(texture, {{0, 0}, {4, 4}}, {}, Rect::FromSize({left, 0}, {50, 50}));

        std::vector<std::pair<std::shared_ptr<Texture>, size_t>> calls;
        DrawCalls merger;
        for (const DrawCalls::Call& call : merger.Merge(list, {400, 100}))
            calls.emplace_back(call.batch->texture, call.vertices.size());
        return calls;
    };

    using Calls = decltype(callsWithSecondWallAt(0));
    // At 300 the second wall overlaps nothing, so its 6 vertices join the first wall's ahead of
    // the tower.
    EXPECT_EQ(callsWithSecondWallAt(300), (Calls{{wall, 12}, {tower, 6}}));
    // The tower spans 100 to 150, so a wall at 149 overlaps it by one pixel and has to stay after
    // it.
    EXPECT_EQ(callsWithSecondWallAt(149), (Calls{{wall, 6}, {tower, 6}, {wall, 6}}));
}

} // namespace Engine
