/*
 * Takes army tests from the home screen into a building's own screen and back out, by selecting
 * the building and tapping one of its options, and tells them how full a bar is.
 */
#pragma once

#include "engine/ui/Widgets.h"
#include "journeys/home/HomeJourney.h"
#include "protocol/ArmyMessages.h"
#include "server/model/Account.h"

namespace Testing {

/// A journey through the screens that the army's buildings open.
class ArmyJourney : public HomeJourney {
protected:
    void Open(BuildingID building, const std::string& option) {
        // Select is skipped for a building that is already selected.
        if (Building::selectedInstanse != &First(building))
            Select(building);
        game.Tap("Options/" + option);
        game.RunFor(300ms);
    }

    void Close(const std::string& screen) {
        game.Tap(screen + "/Close");
        game.RunFor(300ms);
    }

    float Fill(std::string_view bar, int index = 0) { return game.Find(bar, index)->Get<Image>()->fill(); }
};

} // namespace Testing
