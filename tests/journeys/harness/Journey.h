#pragma once

#include "game/common/Player.h"
#include "journeys/harness/Playground.h"
#include "support/Log.h"

#include <gmock/gmock.h>

namespace Testing {

using namespace Velmor::Tarrowind;

/// The fixture of a journey: `Play(Start::veteran)`, then `game` and `server`. For a first launch with the tutorial
/// still to come: `game.Launch()`.
class Journey : public testing::Test, public Playground {
protected:
    static Player& player() { return *Player::instanse(); }

    /// Saves a picture, and fails on a text in it that leaves its box or lacks a glyph.
    void Look(const std::string& name) {
        game.Screenshot(name);
        EXPECT_THAT(game.BrokenTexts(), testing::IsEmpty()) << name;
    }

    /// The same check in any language, but the picture, which is slow, only in English and in Persian.
    void LookIn(LanguageID language, const std::string& name) {
        const std::string title = name + '-' + Data::NameOf(language);
        if (language == LanguageID::english || language == LanguageID::persian)
            Look(title);
        else
            EXPECT_THAT(game.BrokenTexts(), testing::IsEmpty()) << title;
    }
};

} // namespace Testing
