#include "journeys/story/StoryJourney.h"

#include "engine/graphics/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widget.h"
#include "game/common/Beckon.h"
#include "game/common/Tutorial.h"
#include "journeys/harness/Sight.h"

#include <fmt/format.h>

namespace Testing {

namespace {

/// How far beyond an arrow's tip a player taps, in pixels.
constexpr Vec2 belowTip{0, 36};
/// Where on an arrow in the world a player taps, in shares of its box: a quarter of its height below its tip.
constexpr Vec2 belowWorldTip{0.5f, 1.25f};
/// A scene without prompts gets a picture this often.
constexpr auto pictureInterval = 2500ms;
constexpr auto glance = 250ms;

constexpr std::array fingers{"Prompts/Fingertip", "Guide/SelectFinger", "Guide/PlaceFinger"};
constexpr std::array arrows{"Prompts/Arrow", "Buildings/Arrow"};

/// Where a player taps who follows a finger or an arrow on the screen.
Vec2 TapFor(const Object& pointer, bool arrow) {
    const Rect box = pointer.Get<Widget>()->screenRect();
    return arrow ? Vec2(box.center().x, box.max.y) + belowTip : box.center();
}

} // namespace

void StoryJourney::Snap() {
    const auto spot = PointedAt();
    if (_album.empty() || (!spot && _wanted == Pictures::pointers))
        return;
    const auto widgets = spot ? Interface::Raycast(*spot) : std::vector<Ref<Object>>();
    if (!widgets.empty() && std::ranges::count(_pictured, widgets.front()) > 0)
        return;
    if (_wanted == Pictures::all)
        _pictured.clear();
    if (!widgets.empty())
        _pictured.push_back(widgets.front());
    Look(fmt::format("story/{}-{:03}", _album, ++_pictures));
}

void StoryJourney::FollowUntil(const std::function<bool()>& goal, Driver::Span limit) {
    Driver::Span idle{};
    for (Driver::Span spent{}; !goal(); spent += glance) {
        if (spent > limit) {
            game.Screenshot("story/stuck");
            throw std::runtime_error("The tutorial got stuck after: " + (lines.empty() ? "" : lines.back()));
        }
        idle = FollowPrompt() ? 0s : idle + glance;
        if (idle >= pictureInterval && CameraController::instanse() && !camera().enabled()) {
            idle = 0s;
            Snap();
        }
        game.RunFor(glance);
    }
}

void StoryJourney::FollowUntilDone(const char* key, Driver::Span limit) {
    FollowUntil([key] { return Settings::GetInt(key) != 0; }, limit);
}

void StoryJourney::FollowUntilShown(std::string_view path) {
    FollowUntil([&] { return game.Shown(path); });
}

void StoryJourney::FollowUntilSaid(std::string_view words) {
    FollowUntil([&] { return line().find(words) != std::string::npos; });
}

void StoryJourney::LeaveBattle(const std::string& screen) {
    game.WaitFor(screen + "/Home", 400s);
    game.RunFor(2s);
    if (game.Shown("TestAd")) {
        ++advertisements;
        game.Tap("TestAd/Close");
    }
    Snap();
    game.Tap(screen + "/Home");
}

bool StoryJourney::FollowPrompt() {
    ExpectPointersWhole();
    if (const std::string said = line(); !said.empty()) {
        lines.push_back(said);
        Snap();
        game.Tap("Speaker/Confirm");
    } else if (game.Shown("Naming")) {
        game.Fill("Naming/Input", "Mira");
        Snap();
        game.Tap("Naming/Confirm");
    } else if (game.Shown("Battle/Home")) {
        LeaveBattle("Battle");
    } else if (PointedAt()) {
        // The panel that it points into may still be arriving.
        game.RunFor(500ms);
        Snap();
        if (const auto pixel = PointedAt())
            game.TapAt(*pixel);
    } else {
        return false;
    }
    return true;
}

void StoryJourney::ExpectPointersWhole() const {
    const Rect screen({0, 0}, Display::size());
    const std::string said = !line().empty() ? line() : lines.empty() ? "" : lines.back();
    const auto expectWhole = [&](const char* path, bool arrow) {
        for (int index = 0; index < game.Count(path); ++index) {
            const Ref<Object> pointer = game.Find(path, index);
            // Judged where its pictures reach furthest as they beckon, to either side, and put back as they were.
            const auto beckons = pointer->GetAllInChildren<Beckon>();
            std::vector<std::pair<Vec2, Vec2>> resting;
            for (const auto& beckon : beckons)
                resting.emplace_back(beckon->object().position, beckon->object().scale);
            for (const float wave : {1.f, -1.f}) {
                for (const auto& beckon : beckons) {
                    beckon->object().position = beckon->sway() * wave;
                    beckon->object().scale = Vec2(1 + beckon->swell() * wave);
                }
                for (const auto& image : pointer->GetAllInChildren<Image>()) {
                    const Rect box = image->widget().screenRect();
                    if (!image->running() || box.Intersection(screen) == box)
                        continue;
                    const auto hits = Interface::Raycast(TapFor(*pointer, arrow));
                    ADD_FAILURE() << fmt::format(
                        "{} over {} leaves the {}x{} screen at \"{}\": drawn from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})",
                        image->object().path(), hits.empty() ? "nothing" : hits.front()->path(), screen.max.x,
                        screen.max.y, said, box.min.x, box.min.y, box.max.x, box.max.y);
                }
            }
            for (size_t i = 0; i < beckons.size(); ++i)
                std::tie(beckons[i]->object().position, beckons[i]->object().scale) = resting[i];
        }
    };
    for (const char* finger : fingers)
        expectWhole(finger, false);
    for (const char* arrow : arrows)
        expectWhole(arrow, true);
}

std::optional<Vec2> StoryJourney::PointedAt() const {
    for (const char* finger : fingers)
        if (game.Shown(finger))
            return TapFor(*game.Find(finger), false);
    for (const char* arrow : arrows)
        if (game.Shown(arrow))
            return TapFor(*game.Find(arrow), true);

    // An arrow in the world is seen only while it and what it stands over are on the screen. It is tapped just below
    // its tip, as one on the screen is, and not where the building that it means stands on the ground; and not through
    // a control.
    const Building* building = Pointed();
    const Rect screen({0, 0}, Display::size());
    const Vec2 tap = OnArrow(belowWorldTip);
    if (building && InView(*building) && game.Shown("Main/Display") && screen.Contains(OnArrow({0.5f, 0.5f})) &&
        screen.Contains(tap) && !Interface::Covers(tap))
        return tap;
    return std::nullopt;
}

} // namespace Testing
