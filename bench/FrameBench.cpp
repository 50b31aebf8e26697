/*
 * Measures a crowded frame without a window, from the objects' updates to the composed vertices.
 * The scene is built once from a seeded random source: wandering animated sprites, a grid of texts
 * and a set of bars on one canvas. Each round then sets the texts, moves the bars, steps the game
 * and composes the result. Counters report the text layouts per round and the vertices of a last
 * composition.
 */
#include "driver/Driver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Template.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "support/Folders.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

constexpr int spriteCount = 2000;
constexpr int textCount = 200;
constexpr int barCount = 60;
constexpr Vec2 halfField{8, 4.5f};

/// Walks to and fro on the screen, so that the drawing order changes in every frame.
class Wanderer final : public Component {
    // A new goal is drawn only when the position equals the old one exactly, so a walker finishes
    // each leg before it turns.
    void Update() override {
        object().position = MoveTowards(object().position, _goal, Time::delta());
        if (object().position == _goal)
            _goal = {Random::Range(-halfField.x, halfField.x), Random::Range(-halfField.y, halfField.y)};
    }

    // Starting at the origin sends the walkers towards the middle first, wherever they were
    // placed.
    Vec2 _goal{0};
};

std::vector<Ref<Object>> MakeWalkers() {
    const char* const kinds[] = {"mudclad", "scout", "tiny", "cateran"};
    std::vector<Ref<Object>> walkers;
    for (int i = 0; i < spriteCount; ++i) {
        const Ref<Object> walker = walkers.emplace_back(Object::Create("Walker"));
        walker->position = {Random::Range(-halfField.x, halfField.x), Random::Range(-halfField.y, halfField.y)};
        walker->Add<SpriteRenderer>();
        walker->Add<Wanderer>();
        const Ref<Animator> animator = walker->Add<Animator>();
        animator->SetController(Controller::Load(fmt::format("actors/{}/body", Random::Pick(kinds))));
        animator->Play("Unit_Move_DownRight");
    }
    return walkers;
}

std::vector<Ref<Text>> MakeTexts(const Ref<Object>& canvas) {
    const Ref<Object> grid = Object::Create("Texts", canvas);
    grid->Add<Widget>()->EditArrangement() = {.flow = Flow::grid, .columns = 10};
    std::vector<Ref<Text>> texts;
    for (int i = 0; i < textCount; ++i)
        texts.emplace_back(Object::Create("Text", grid)->Add<Text>())->SetText(fmt::format("Text {}", i));
    return texts;
}

/// A whole frame up to its triangles: walking, animated sprites, bars that follow some of them, and texts of which
/// the argument's number change in every frame.
void CrowdedFrame(benchmark::State& state) {
    // The runtime and the driver share this clock, so the time the driver steps through is the
    // time the runtime sees.
    const auto clock = Testing::Driver::MakeClock();
    Runtime runtime({.assets = Testing::SourcePath("assets"), .headless = true, .clock = clock});
    Testing::Driver game(clock);
    // Seeding has to come before MakeWalkers, which draws the positions and the kinds of actor
    // from this source.
    Random::Seed(1);
    Object::Create("Camera")->Add<Camera>();
    const Ref<Object> canvas = Object::Create("Canvas");
    canvas->Add<Canvas>();

    const std::vector<Ref<Object>> walkers = MakeWalkers();
    const std::vector<Ref<Text>> texts = MakeTexts(canvas);
    std::vector<Ref<Widget>> bars;
    for (int i = 0; i < barCount; ++i)
        bars.push_back(Template::Load("parts/SmallBar").Instantiate<Widget>(canvas));
    // Composing once before the count is read keeps the first layout of the texts out of the
    // counter.
    runtime.Compose();

    const int64_t layoutsBefore = TextLayout::count();
    for (auto _ : state) {
        // With an argument of 10, texts 0 to 9 get the frame number and texts 10 to 199 get their
        // own text again. With 0, any layouts counted come from texts that did not change.
        for (int i = 0; i < textCount; ++i)
            texts[i]->SetText(i < state.range(0) ? std::to_string(Time::frame()) : texts[i]->text());
        // Bar i follows walker i, so the first 60 of the 2000 walkers carry one.
        for (int i = 0; i < barCount; ++i)
            bars[i]->PlaceAtWorld(walkers[i]->position);
        game.Step();
        benchmark::DoNotOptimize(runtime.Compose().vertices().data());
    }
    // kAvgIterations divides the difference by the number of rounds, which makes it layouts per
    // frame.
    state.counters["layouts"] = {static_cast<double>(TextLayout::count() - layoutsBefore),
                                 benchmark::Counter::kAvgIterations};
    state.counters["vertices"] = static_cast<double>(runtime.Compose().vertices().size());
}
BENCHMARK(CrowdedFrame)->ArgName("changingTexts")->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
