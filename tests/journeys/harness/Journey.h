#pragma once

#include "engine/ui/Control.h"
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

    /// How many such requests the server has had.
    int Sent(RequestsID id) { return server.script().Count(id); }
    template <class Message>
    std::vector<Message> Received() {
        return server.script().Received<Message>();
    }

    bool Usable(std::string_view control, int index = 0) { return game.Find(control, index)->Get<Control>()->usable(); }

    /// Fails on a text in view that leaves its box or lacks a glyph.
    void ExpectTextsToFit(std::string_view where) { EXPECT_THAT(game.BrokenTexts(), testing::IsEmpty()) << where; }

    /// The same, and saves a picture.
    void Look(const std::string& name) {
        game.Screenshot(name);
        ExpectTextsToFit(name);
    }
};

} // namespace Testing
