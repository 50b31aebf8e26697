/*
 * Walks through the windows of the home screen in each language, taking pictures and checking that
 * the texts fit. One tour uses a veteran's base, where windows are opened by tapping buildings,
 * and the other a newcomer's, where the info windows are opened directly for every kind. Each
 * ShowUpgrade closes its window again, so a later step has to select its building anew.
 */
#include "game/screens/home/UI_Info.h"
#include "game/screens/home/UI_UnitInfo.h"
#include "journeys/harness/Tour.h"
#include "journeys/home/HomeJourney.h"

namespace Testing {
namespace {

class HomeTour : public Tour<HomeJourney> {
protected:
    void ShowUpgrade(BuildingID id, const std::string& name) {
        Select(id);
        game.Tap("Options/upgrade");
        Show("home/tour/" + name);
        game.Tap("Upgrade/Close");
        // Gives the window time to go before the next tap on the world.
        game.RunFor(500ms);
    }
};

TEST_P(HomeTour, OfAVeteran) {
    Play(Start::veteran, language());
    Show("home/tour/main");
    for (const BuildingID id : Data::valuesOf<BuildingID>) {
        // First dereferences what getBuilding finds, so a kind that the base lacks has to be
        // passed over.
        if (!home().getBuilding(id))
            continue;
        Select(id);
        ExpectTextsToFit(Data::NameOf(id));
    }
    Select(BuildingID::barracks);
    Show("home/tour/options");

    ShowUpgrade(BuildingID::commandcenter, "upgrade-highest");
    // Brings the vault down to level 1, so that there is a next level to show and then to start.
    SetLevel(BuildingID::vault, 1);
    ShowUpgrade(BuildingID::vault, "upgrade");
    Select(BuildingID::vault);
    game.Tap("Options/upgrade");
    game.Tap("Upgrade/Start");
    game.RunFor(500ms);
    Select(BuildingID::vault);
    Show("home/tour/upgrading");

    // An emptied stock cannot pay, which gives the refused form of the window. SetLevel syncs it
    // along with the level.
    server.Account().stock = {};
    SetLevel(BuildingID::blaster, 1);
    ShowUpgrade(BuildingID::blaster, "upgrade-refused");
}

TEST_P(HomeTour, OfANewcomer) {
    Play(Start::newcomer, language());
    ShowUpgrade(BuildingID::commandcenter, "upgrade-required");

    UI_Info& info = *UI_Info::instanse();
    info.OpenBuildingInfo(BuildingID::nuke, 1);
    Show("home/tour/info");
    // Opens one entry after another without closing the window between them, so texts are also
    // measured after a change of content.
    const auto expectAllToFit = [&](const auto& ids, const auto& open) {
        for (const auto id : ids) {
            open(id);
            ExpectTextsToFit(Data::NameOf(id));
        }
    };
    expectAllToFit(Data::valuesOf<BuildingID>, [&](auto id) { info.OpenBuildingInfo(id, 1); });
    expectAllToFit(Data::valuesOf<Data::UnitID>, [&](auto id) { info.OpenUnitInfo(id); });
    expectAllToFit(Data::valuesOf<Data::SpellID>, [&](auto id) { info.OpenSpellInfo(id); });
    info.Close();

    UI_UnitInfo& card = *UI_UnitInfo::instance();
    card.OpenUnitInfo(Data::UnitID::turtletank);
    Show("home/tour/unit-card");
    expectAllToFit(Data::valuesOf<Data::UnitID>, [&](auto id) { card.OpenUnitInfo(id); });
}

IN_EVERY_LANGUAGE(HomeTour);

} // namespace
} // namespace Testing
