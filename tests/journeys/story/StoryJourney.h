#pragma once

#include "journeys/home/HomeJourney.h"

namespace Testing {

/// Plays as a newcomer who knows no screen by name: reads each line, and taps the pixel that a pointer points at.
class StoryJourney : public HomeJourney {
protected:
    /// What the speakers have said so far.
    std::vector<std::string> lines;
    /// How many have covered the result of a battle.
    int advertisements = 0;

    enum class Pictures { all, pointers };

    /// Saves a picture before each tap from now on, as story/<album>-<number>.
    void KeepAlbum(std::string album, Pictures wanted = Pictures::all) {
        _wanted = wanted;
        _album = std::move(album);
        _pictures = 0;
        _pictured.clear();
    }
    /// Adds what is on the screen to the album, if one is kept. Pictures are slow, so a widget that is pointed at again
    /// is left out: at once in an album of all, ever in one of pointers.
    void Snap();

    /// Follows the prompts, and waits where there is none.
    void FollowUntil(const std::function<bool()>& goal, Driver::Span limit = 300s);
    void FollowUntilDone(const char* key, Driver::Span limit = 300s);
    void FollowUntilShown(std::string_view path);
    void FollowUntilSaid(std::string_view words);
    /// Sits the battle out, and the advertisement that follows it from the second launch on.
    void LeaveBattle(const std::string& screen);

    std::string line() const { return game.Shown("Speaker") ? game.Text("Speaker/Message") : ""; }
    /// Where a player taps who follows the pointer in sight, if one is.
    std::optional<Vec2> PointedAt() const;

private:
    bool FollowPrompt();
    /// Fails for each picture of a shown finger or arrow that is not drawn whole on the screen.
    void ExpectPointersWhole() const;

    std::string _album;
    Pictures _wanted = Pictures::all;
    int _pictures = 0;
    std::vector<Ref<Object>> _pictured;
};

} // namespace Testing
