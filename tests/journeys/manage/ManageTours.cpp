/*
 * Tours the army, shop, missions and settings screens and shows each state under a name of its
 * own. The tests prepare the server's account first, sync where the game must notice the change,
 * and then reach each state by tapping as a player would. Within a test the stops build on one
 * another: a screen is shown idle before work is ordered on it, and changes that spoil earlier
 * states come last.
 */
#include "game/common/Tutorial.h"
#include "game/screens/store/UI_Building.h"
#include "game/screens/store/UI_Shop.h"
#include "journeys/harness/Tour.h"
#include "journeys/manage/ArmyJourney.h"
#include "journeys/manage/StoreJourney.h"

namespace Testing {
namespace {

using ArmyTour = Tour<ArmyJourney>;
using StoreTour = Tour<StoreJourney>;

TEST_P(ArmyTour, OfAVeteran) {
    Play(Start::veteran, language());
    server.Account().spells.resize(2);

    game.Tap("Main/Army");
    Show("manage/army");
    game.Tap("Army/Edit");
    Show("manage/army-edit");
    game.Tap("Army/TrainTab");
    Show("manage/train-idle");
    for (const char* kind : {"tiny", "scout", "scout", "wingshot", "mudclad"})
        game.Tap(fmt::format("Army/Units/{}/Train", kind));
    // Gives the orders time to get under way, so that this stop differs from the idle one.
    game.RunFor(3s);
    Show("manage/train");
    Close("Army");

    Open(BuildingID::spelllab, "spell");
    Show("manage/spells-idle");
    for (const char* kind : {"zap", "frenzy", "rotwood"})
        game.Tap(fmt::format("Spells/{}/Brew", kind));
    game.RunFor(3s);
    Show("manage/spells");
    Close("Spells");

    Open(BuildingID::warforge, "research");
    game.Tap("Research/tiny/Start");
    Show("manage/research");
    Close("Research");

    Open(BuildingID::portal, "heroUpgrade");
    Show("manage/portal");
    game.Tap("Portal/Upgrade");
    Show("manage/portal-running");
    Close("Portal");

    // Without a table of hero levels the portal has no next level to offer and shows its maximum
    // state. This has to follow the running upgrade, which needs the table.
    player().initializationData->serverHeros.clear();
    Open(BuildingID::portal, "heroUpgrade");
    Show("manage/portal-maximum");
}

TEST_P(ArmyTour, WithoutTroopsOrHero) {
    Play(Start::veteran, language());
    server.Account().units.clear();
    // The hero is recorded both in the account and in the local settings; both are cleared so that
    // the portal offers the summoning.
    server.Account().hero.reset();
    Settings::SetInt(Tutorial::Key::heroSummoned, 0);
    game.Sync();

    game.Tap("Main/Army");
    Show("manage/army-empty");
    Close("Army");
    Open(BuildingID::portal, "heroUpgrade");
    Show("manage/portal-summon");
}

TEST_P(StoreTour, OfTheShop) {
    Play(Start::newcomer, language());
    // The raised command center and the 120 gems are set before the shop opens, so its cards are
    // drawn from them.
    account().First(BuildingID::commandcenter).level = 3;
    account().stock.gems = 120;
    game.Sync();

    OpenShop();
    // Each pair is a tab and the card to scroll to, which gives one picture of the tab's start and
    // one of its end.
    for (const auto& [tab, last] : {std::pair("Decorations", "decoration_8"), {"Buildings", "spelllab"}}) {
        game.Tap(fmt::format("Shop/{}Tab", tab));
        Show(fmt::format("manage/shop-{}", tab));
        UI_Shop::instanse()->SnapTo(*game.Find(fmt::format("Shop/{}", last))->Get<UI_Building>());
        Show(fmt::format("manage/shop-{}-end", tab));
    }
    game.Tap("Shop/ResourcesTab");
    Show("manage/shop-Resources");
    game.Tap("Shop/OffersTab");
    Show("manage/shop-Offers");
    // The purchase asks first; cancelling leaves the gems alone and clears the box away for the
    // next taps.
    game.Tap("Shop/Shield_1/Buy");
    Show("manage/shop-question");
    game.Tap("MessageBox/Cancel");

    game.Tap("Shop/BuildingsTab");
    // Choosing a building leaves the shop for placing it on the map, so this stop ends the test.
    game.Tap("Shop/blaster");
    Show("manage/placing");
}

TEST_P(StoreTour, OfTheMissions) {
    Play(Start::veteran, language());
    OpenMissions();
    Show("manage/missions");
}

TEST_P(StoreTour, OfTheSettings) {
    Play(Start::newcomer, language());
    game.Tap("Main/Settings");
    Show("manage/settings");
    for (const std::string box : {"Rename", "Delete"}) {
        game.Tap("Settings/" + box);
        Show("manage/settings-" + box);
        game.Tap("MessageBox/Cancel");
    }

    game.Tap("Settings/Edit");
    game.Fill("Settings/Email", "me@example.com");
    Show("manage/settings-editing");
    game.Tap("Settings/Save");
    Show("manage/settings-code");
    game.Tap("MessageBox/Cancel");
    // After a refusal all four buttons show at once.
    server.script().RefuseNext(RequestsID::EMAILCODE);
    // The refusal is scripted before this tap, so that the next request for a code meets it.
    game.Tap("Settings/Save");
    game.Tap("MessageBox/Confirm");
    Show("manage/settings-refused");

    game.Tap("Settings/Privacy");
    Show("manage/privacy");
    // The wheel acts on what lies under the pointer, hence the centre of the policy. The half
    // second afterwards lets the scrolling come to rest before the texts are measured.
    game.Wheel(game.Find("PrivacyPolicy/Policy")->Get<Widget>()->screenRect().center(), -20);
    game.RunFor(500ms);
    ExpectTextsToFit("the end of the policy");
    game.Tap("PrivacyPolicy/Close");

    game.Tap("Settings/Language");
    game.WaitFor("Languages/persian");
    Show("manage/languages");
}

IN_EVERY_LANGUAGE(ArmyTour);
IN_EVERY_LANGUAGE(StoreTour);

} // namespace
} // namespace Testing
