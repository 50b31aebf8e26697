/*
 * Checks the world's geometry, drawing, animation and timelines against small generated sprites.
 * Pictures are captured from the headless engine and read pixel by pixel, with the camera turning
 * world positions into pixels, so bounds and hit tests are compared with what was really drawn.
 * The animation tests step simulated time and look at the sprite shown or at the state of the
 * objects.
 */
#include "engine/SceneFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/graphics/Bitmap.h"
#include "engine/world/Camera.h"
#include "engine/world/IsoLayout.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldRenderer.h"

#include <zlib.h>

#include <fstream>
#include <optional>
#include <set>

namespace Testing {
namespace {

using namespace Engine;

// Opaque colours with alpha in the top byte, then red, green and blue.
constexpr uint32_t red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF;

/// As an atlas stores it, with straight alpha: `Bitmap::SavePng` keeps only the colours, as a screenshot wants.
void SaveWithAlpha(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::string rows;
    for (int y = 0; y < bitmap.size.y; ++y) {
        // Each PNG row starts with the number of its filter; 0 leaves the bytes as they are.
        rows += '\0';
        for (int x = 0; x < bitmap.size.x; ++x) {
            const uint32_t argb = bitmap.At(x, y);
            const uint32_t alpha = argb >> 24;
            // Undoes the multiplication by alpha: for 0x40004000 the green is 64 * 255 / 64 = 255.
            // Clear pixels would divide by zero and are written as 0.
            for (const int shift : {16, 8, 0})
                rows += static_cast<char>(alpha ? (argb >> shift & 0xFF) * 255 / alpha : 0);
            rows += static_cast<char>(alpha);
        }
    }
    // The bound is the most that compress may need. The call replaces it with the length really
    // used, to which the string is then cut.
    uLongf packedSize = compressBound(rows.size());
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
             rows.size());
    packed.resize(packedSize);

    std::ofstream out(file, std::ios::binary);
    // PNG stores its numbers with the highest byte first.
    const auto big = [](uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // The length counts the body alone, while the checksum covers the type as well.
    const auto chunk = [&](const char* type, const std::string& body) {
        const std::string typed = type + body;
        out << big(static_cast<uint32_t>(body.size())) << typed
            << big(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
    };
    out << "\x89PNG\r\n\x1a\n";
    // Eight bits a channel, of red, green, blue and alpha.
    chunk("IHDR", big(bitmap.size.x) + big(bitmap.size.y) + std::string{8, 6, 0, 0, 0});
    chunk("IDAT", packed);
    chunk("IEND", "");
}

/// Has the atlas "dots": a red, a green and a blue square of two units, and the red one again on its bottom-left
/// corner.
class WorldTest : public SceneFixture {
    void SetUp() override {
        Write("sprites/dots.json", R"({"pixelsPerUnit": 4,
            "sprites": {"red": {"rect": [0, 0, 8, 8]}, "green": {"rect": [8, 0, 8, 8]}, "blue": {"rect": [16, 0, 8, 8]},
                "corner": {"rect": [0, 0, 8, 8], "pivot": [0, 8]}},
            "controllers": {"body": {"default": "Cycle", "states": {
                "Cycle": {"frames": ["red", "green", "blue"], "fps": 1},
                "Once": {"frames": ["green", "blue"], "fps": 1, "loop": false},
                "Fill": {"frames": ["red", "green", "blue"], "parameter": "Blend"}}}}})");
        Bitmap dots({24, 8});
        // The remainder by 24 is the column, and each square is 8 columns wide. Pixel 33 is in
        // column 9, and 9 / 8 = 1 makes it green.
        for (size_t i = 0; i < dots.pixels.size(); ++i)
            dots.pixels[i] = std::array{red, green, blue}[i % 24 / 8];
        dots.SavePng(assets.path() / "sprites/dots.png");
    }
};

TEST_F(WorldTest, CellsSurviveTheRoundTripThroughTheWorld) {
    // Uneven offsets and cell sizes, so that rounding errors have a chance to show.
    const auto layout = Make(R"(<IsoLayout position="50.3 -20.7" cellSize="1.7 1.23"/>)")->Get<IsoLayout>();
    for (int y = -60; y <= 60; ++y) {
        for (int x = -60; x <= 60; ++x) {
            ASSERT_EQ(layout->WorldToCell(layout->CellToWorld(Vec2(x, y))), Vec2i(x, y));
            // Close to the far corner of the cell, yet still inside it. Negative cells need
            // rounding down: -3 + 0.99 = -2.01 belongs to cell -3, where cutting off the fraction
            // would give -2.
            ASSERT_EQ(layout->WorldToCell(layout->CellToWorld(Vec2(x, y) + 0.99f)), Vec2i(x, y));
        }
    }
}

TEST_F(WorldTest, ThingsAreDrawnFromBackToFrontAndGroupsAsOne) {
    Make(R"(<Object>
        <Camera position="3 1" background="#000000"/>
        <SpriteRenderer sprite="dots/red" position="0 -0.5"/>
        <SpriteRenderer sprite="dots/green"/>
        <SortingGroup position="3 -0.5">
            <SpriteRenderer sprite="dots/blue" position="0 1"/>
            <SpriteRenderer sprite="dots/red" position="3 0" layer="-1"/>
        </SortingGroup>
        <SpriteRenderer sprite="dots/green" position="3 0"/>
        <SpriteRenderer sprite="dots/green" position="6 0"/>
        <SpriteRenderer sprite="dots/red" position="3 4" color="#FFFFFF80"/>
    </Object>)");
    const Bitmap picture = runtime.Capture();
    const auto at = [&](Vec2 world) {
        const Vec2i pixel = Camera::main()->WorldToScreen(world);
        return picture.At(pixel.x, pixel.y);
    };
    // Both squares cover this point. The red one stands lower, at -0.5, and so is in front, though
    // it comes first in the file.
    EXPECT_EQ(at({0, 0}), red);
    EXPECT_EQ(at({0, 0.9f}), green);
    // The blue square itself stands at 0.5, behind the green one at 0. Its group stands at -0.5
    // and is sorted as a whole, which brings it to the front.
    EXPECT_EQ(at({3, 0}), blue);
    // The red square of the group covers this point too, but its layer of -1 puts it behind the
    // green one.
    EXPECT_EQ(at({6, 0}), green);
    // Half transparent red over black leaves about half of the red.
    EXPECT_NEAR(at({3, 4}) >> 16 & 0xFF, 0x80, 1);
}

TEST_F(WorldTest, ColoursOutOfRangeSaturate) {
    const auto scene = Make(R"(<Object><Camera/><SpriteRenderer sprite="dots/blue" position="3 0"/></Object>)");
    scene->GetInChildren<Camera>()->background = {2, -1, 0.5f};
    scene->GetInChildren<SpriteRenderer>()->color = {-1, 2, 3, 7};
    const Bitmap picture = runtime.Capture();
    const auto at = [&](Vec2 world) {
        const Vec2i pixel = Camera::main()->WorldToScreen(world);
        return picture.At(pixel.x, pixel.y);
    };
    // The background's 2 becomes FF, its -1 becomes 00 and its 0.5 becomes 80. Without a limit on
    // each channel, one could spill over into its neighbour.
    EXPECT_EQ(at({-3, 0}), 0xFFFF0080);
    EXPECT_EQ(at({3, 0}), blue);
}

// A tap in the world can be judged by the picture: the box is where the sprite's pixels are, tiled and mirrored.
TEST_F(WorldTest, ASpriteKnowsTheBoxThatItIsDrawnIn) {
    const auto scene = Make(R"(<Object>
        <Camera position="2 2" background="#000000"/>
        <Object position="1 2" scale="1.5">
            <SpriteRenderer sprite="dots/corner" tiles="2 1" flip="true"/>
        </Object>
        <SpriteRenderer sprite="dots/blue" position="-3 -3"/>
    </Object>)");
    const auto renderers = scene->GetAllInChildren<SpriteRenderer>();
    ASSERT_EQ(renderers.size(), 2u);
    const Rect box = renderers[0]->worldBounds();
    // A tile is 2 units wide and scaled by 1.5, so 3. Mirrored about the pivot at x = 1, the first
    // tile covers -2 to 1, and the second follows to the right up to 4. Upwards it goes from the
    // pivot at 2 to 5.
    EXPECT_EQ(box, (Rect{{-2, 2}, {4, 5}}));
    EXPECT_EQ(renderers[1]->worldBounds(), (Rect{{-4, -4}, {-2, -2}}));

    const Bitmap picture = runtime.Capture();
    const auto at = [&](Vec2 world) {
        const Vec2i pixel = Camera::main()->WorldToScreen(world);
        return picture.At(pixel.x, pixel.y);
    };
    // A tenth of a unit to either side of the edge is enough to tell a box that is slightly off.
    for (const Vec2 inside : {box.min + 0.1f, box.max - 0.1f, Vec2(box.min.x, box.max.y) + Vec2(0.1f, -0.1f)})
        EXPECT_EQ(at(inside), red) << inside.x << " " << inside.y;
    for (const Vec2 outside : {box.min - 0.1f, box.max + 0.1f})
        EXPECT_EQ(at(outside), 0xFF000000) << outside.x << " " << outside.y;
}

// What a tap is on, judged by the picture: where a sprite is clear or faint, the tap is on what shows through it.
TEST_F(WorldTest, WhatIsDrawnInFrontAtAPointIsWhatThePictureShows) {
    // Green, with its top right quarter clear and its bottom left one faint.
    Write("sprites/notch.json",
          R"({"pixelsPerUnit": 4, "sprites": {"notch": {"rect": [0, 0, 8, 8], "pivot": [2, 6]}}})");
    Bitmap notch({8, 8});
    // The pixels hold colours already multiplied by alpha, so the faint quarter is pure green at a
    // quarter of its strength.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            notch.At(x, y) = x >= 4 && y < 4 ? 0 : x < 4 && y >= 4 ? 0x40004000 : green;
    SaveWithAlpha(notch, assets.path() / "sprites/notch.png");
    // The back is 8 units square, from -2 to 6 and from -1 to 7. It lies behind all of the front
    // sprite and the margin around it, so red shows wherever the front lets it through.
    const auto scene = Make(R"(<Object>
        <Camera position="2 2" background="#000000"/>
        <SpriteRenderer name="back" sprite="dots/red" position="2 3" scale="4"/>
        <Object position="1 2" scale="1.5">
            <SpriteRenderer name="front" sprite="notch/notch" tiles="2 1" flip="true" order="1"/>
        </Object>
    </Object>)");
    const Drawable* back = scene->Find("back")->Get<SpriteRenderer>().get();
    const Ref<SpriteRenderer> front = scene->Find("front")->Get<SpriteRenderer>();
    const auto all = [](const Drawable&) { return true; };

    const Bitmap picture = runtime.Capture();
    // At the middle of each of the front sprite's pixels, and of those around it.
    const Rect box = front->worldBounds();
    // Four pixels to a unit, at a scale of 1.5.
    const float pixel = 1.5f / 4;
    std::set<const Drawable*> seen;
    std::optional<Vec2> onFront;
    // Starting one and a half pixels outside puts every sample in the middle of a pixel, where
    // rounding cannot tip it into the next.
    for (float y = box.min.y - pixel * 1.5f; y < box.max.y + pixel * 2; y += pixel) {
        for (float x = box.min.x - pixel * 1.5f; x < box.max.x + pixel * 2; x += pixel) {
            const Vec2i at = Camera::main()->WorldToScreen({x, y});
            const uint32_t shown = picture.At(at.x, at.y);
            const int greenShown = shown >> 8 & 0xFF, redShown = shown >> 16 & 0xFF;
            // The stronger colour decides. Where the front is faint, a quarter of green over three
            // quarters of red counts as the back.
            const Drawable* expected = greenShown > redShown ? front.get() : redShown > 0 ? back : nullptr;
            seen.insert(expected);
            if (expected == front.get())
                onFront = Vec2(x, y);
            EXPECT_EQ(WorldRenderer::current().FrontmostAt({x, y}, all), expected)
                << x << " " << y << " shows " << std::hex << shown;
        }
    }
    // Without this the loop could pass while the front or the back never showed.
    ASSERT_TRUE(onFront && seen.contains(back)) << "The front, and what shows through it";

    // The filter turns down the front sprite, so the search goes on to what lies behind it.
    EXPECT_EQ(WorldRenderer::current().FrontmostAt(*onFront, [&](const Drawable& it) { return &it == back; }), back);
    EXPECT_EQ(WorldRenderer::current().FrontmostAt({-10, -10}, all), nullptr);
    // The sprite's own colour counts as well: at 0.4 even its solid pixels let more of the back
    // through than they hide.
    front->color.a = 0.4f;
    EXPECT_EQ(WorldRenderer::current().FrontmostAt(*onFront, all), back);
}

TEST_F(WorldTest, AnAnimatorRestartsOnlyWhenAsked) {
    // The sprite and its animator share one object, and a parameter hit of 1 is to start the state
    // Once.
    const auto object = Make(
        R"(<SpriteRenderer component="Animator" controller="dots/body" when="hit=1:Once" removeWhenDone="true"/>)");
    const auto animator = object->Get<Animator>();
    const auto shown = [&] { return object->Get<SpriteRenderer>()->sprite->name; };

    game.RunFor(1500ms);
    // Cycle is already playing and goes on undisturbed, and an unknown state is ignored. After 1.5
    // s at one frame a second, the second frame is still shown.
    animator->Play("Cycle");
    animator->Play("Unknown");
    EXPECT_EQ(shown(), "dots/green");
    animator->Restart("Cycle");
    EXPECT_EQ(shown(), "dots/red");

    animator->Play("Fill");
    // Fill picks its frame by the parameter instead of by time, and a value beyond the range gives
    // the last frame.
    animator->SetParameter("Blend", 7);
    EXPECT_EQ(shown(), "dots/blue");

    animator->SetParameter("hit", 1);
    EXPECT_EQ(shown(), "dots/green");
    // Two frames at one a second take 2 s. Once does not loop, so the object is then removed.
    game.RunFor(2100ms);
    EXPECT_FALSE(object);
}

TEST_F(WorldTest, ATimelineStopsExactlyAtItsPause) {
    // The pause at 1.01 s falls between two frames, whether they last 1/60 s or 50 ms. Stopping at
    // the nearest frame would therefore show in the hero's position.
    const auto scene = Make(R"(<Object>
        <Object name="hero"/><Object name="late"/>
        <ParticleSystem name="dust" sprites="dots/red" burst="3" playOnEnable="false" removeWhenDone="true"/>
        <Timeline>
            <Activate target="hero" at="0.5" for="2"/>
            <Move target="hero" for="2" to="4 0"/>
            <Pause at="1.01"/>
            <Call at="1.01" action="late.Hide dust.Play"/>
        </Timeline>
    </Object>)");
    const auto hero = scene->Find("hero");
    // Its activation begins at 0.5 s, and until then the timeline keeps the hero inactive.
    EXPECT_FALSE(hero->active());
    game.RunFor(3s);
    // Four units in 2 s make 2 a second, so 2.02 after 1.01 s.
    EXPECT_FLOAT_EQ(hero->position.x, 2.02f);
    // The call shares its time with the pause but comes after it in the file, so it has not run
    // yet.
    EXPECT_TRUE(hero->active() && game.Shown("late") && game.Shown("dust"));

    scene->GetInChildren<Timeline>()->Resume();
    game.RunFor(2s);
    EXPECT_EQ(hero->position.x, 4);
    // By now the timeline has passed 2.5 s, where the hero's activation ends. The call has hidden
    // late and played dust, which removed itself when its burst was over.
    EXPECT_FALSE(hero->active() || game.Shown("late") || game.Shown("dust"));
}

} // namespace
} // namespace Testing
