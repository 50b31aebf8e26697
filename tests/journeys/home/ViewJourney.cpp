#include "journeys/home/HomeJourney.h"

namespace Testing {

class ViewJourney : public HomeJourney {};

TEST_F(ViewJourney, ShowsAVeteransBase) {
    Play(Start::veteran);
    game.RunFor(3s);
    Look("home/veteran");
    View(camera().Target, 32);
    Look("home/veteran-far");
    View(camera().Target, 8);
    Look("home/veteran-near");
    View({50, -5}, 32);
    Look("home/veteran-area");
}

} // namespace Testing
