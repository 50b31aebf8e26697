#include "journeys/home/HomeJourney.h"

namespace Testing {
namespace {

/// What the dispatcher's fuzzer has found, spelt out: its inputs change their meaning as the records change.
using ForgedAnswers = HomeJourney;

TEST_F(ForgedAnswers, ABuildingAtTheEndOfTheNumbersIsMerelyFarAway) {
    Play(Start::veteran);
    auto& mine = server.Account().First(BuildingID::mine);
    const int64_t id = mine.id;
    mine.cell = {INT32_MAX, INT32_MAX};
    game.Restart();

    const Footprint place = home().GetBuilding(id)->footprint();
    EXPECT_FALSE(place.FitsIn(home().gridSize));
    EXPECT_GT(place.end().x, place.first().x);
    Select(BuildingID::commandcenter);
    EXPECT_TRUE(game.Shown("Options/info"));
}

} // namespace
} // namespace Testing
