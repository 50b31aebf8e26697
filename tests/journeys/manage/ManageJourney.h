#pragma once

#include "engine/ui/Widgets.h"
#include "journeys/home/HomeJourney.h"

namespace Testing {

/// A journey through the management screens.
class ManageJourney : public HomeJourney {
protected:
    bool Usable(std::string_view button) { return game.Find(button)->Get<Button>()->usable(); }
    int Sent(RequestsID id) { return server.script().Count(id); }
};

} // namespace Testing
