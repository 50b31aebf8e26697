/*
 * Plays the intro film, to its end or to a skip, and checks that it hands over to the start scene.
 * Waiting goes by the active scene's name and by the film's own clock. A separate tour shows all
 * captions at once to check their fit in each language.
 */
#include "engine/animation/Timeline.h"
#include "engine/scene/Scenes.h"
#include "journeys/harness/Tour.h"

#include <fmt/format.h>

namespace Testing {
namespace {

class IntroJourney : public Journey {
protected:
    void WaitForScene(std::string_view name, Driver::Span limit = 10s) {
        game.RunUntil([&] { return Scenes::activeName() == name; }, limit);
    }

    // Returns at once if the film is already past that time, so successive calls need rising
    // times.
    void Watch(float until) {
        const Ref<Timeline> film = game.Find("Film")->Get<Timeline>();
        game.RunUntil([&] { return film->time() >= until; }, 40s);
    }
};

TEST_F(IntroJourney, PlaysToItsEndAndHandsOver) {
    game.Launch(SceneIndex::intro);
    WaitForScene("Intro");
    int frame = 0;
    for (float moment : {0.8f, 5.f, 9.7f, 11.5f, 14.4f, 16.6f, 20.f, 22.f, 26.f, 28.5f, 30.1f, 32.f, 36.f}) {
        Watch(moment);
        Look(fmt::format("story/intro-{:02}", ++frame));
    }
    // At 36 s the film does not yet count as played; that comes by the time the start scene is up.
    EXPECT_EQ(Settings::GetInt("VideoPlayed"), 0);

    WaitForScene("Start");
    EXPECT_EQ(Settings::GetInt("VideoPlayed"), 1);
}

TEST_F(IntroJourney, FitsOtherScreensAndIsSkippedForGood) {
    game.Launch(SceneIndex::intro);
    Settings::SetInt("language", static_cast<int>(LanguageID::persian));
    WaitForScene("Intro");
    Watch(5);
    game.Resize({960, 720});
    Look("story/intro-4x3-fa");
    game.Resize({1600, 720});
    Look("story/intro-20x9-fa");

    game.Tap("Intro/Skip");
    WaitForScene("Start", 100ms);

    // 200 ms is too short for the film, so this passes only if the skip was remembered.
    game.Launch(SceneIndex::intro);
    WaitForScene("Start", 200ms);
}

using IntroTour = Tour<IntroJourney>;

TEST_P(IntroTour, OfTheCaptions) {
    game.Launch(SceneIndex::intro);
    Settings::SetInt(Language::language_key, static_cast<int>(language()));
    WaitForScene("Intro");
    game.Resize({960, 720});
    // The film would take half a minute to bring them all.
    for (const char* caption : {"Green", "Gloom", "Fiends", "Night", "Builders"})
        game.Find("Intro")->Find(caption)->SetActive(true);
    game.Step();
    // Five captions, one line each: a caption that wrapped onto a second line object would make
    // six.
    EXPECT_EQ(game.Count("Intro/Line"), 5);
    ExpectTextsToFit("the captions");
}

IN_EVERY_LANGUAGE(IntroTour);

} // namespace
} // namespace Testing
