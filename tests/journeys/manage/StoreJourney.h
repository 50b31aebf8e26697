#pragma once

#include "engine/ui/Widgets.h"
#include "journeys/home/HomeJourney.h"

namespace Testing {

/// What the journeys through the shop, the missions and the settings share.
class StoreJourney : public HomeJourney {
protected:
    Server::Account& account() { return server.Account(); }

    /// Lets a panel open or close, and an answer bring its sync.
    void Settle() { game.RunFor(700ms); }

    void OpenShop(const std::string& tab = "") {
        game.Tap("Main/Shop");
        Settle();
        if (!tab.empty())
            game.Tap("Shop/" + tab + "Tab");
    }

    /// Flies to the first campaign area and taps it.
    void OpenMissions() {
        TapWorld(area().CellToWorld(Vec2(18.5f, 13.5f)));
        game.WaitFor("Missions/Panel");
    }

    /// Clears that area on the server.
    void FreeArea() {
        std::erase_if(account().fiends, [](const Server::Fiend& fiend) { return fiend.area == 1; });
        std::erase_if(account().campaignBuildings, [](const Server::Structure& building) {
            return building.area == 1 && building.kind != Data::BuildingID::eiffeltower;
        });
        game.Sync();
    }
};

} // namespace Testing
