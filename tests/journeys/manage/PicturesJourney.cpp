/*
 * Visits the army, shop, missions and settings screens in each language of the enumeration and
 * checks that their texts are intact. One template adds the language parameter and Show to either
 * journey, so the tests below can use that journey's own steps. A test prepares the account, taps
 * its way to a state, calls Show, and goes on from there, so the order of the stops matters.
 */
#include "game/common/Tutorial.h"
#include "game/screens/store/UI_Building.h"
#include "game/screens/store/UI_Shop.h"
#include "journeys/manage/ArmyJourney.h"
#include "journeys/manage/StoreJourney.h"

namespace Testing {
namespace {

using LanguageID = Playground::LanguageID;

// The journey is a template parameter, so its members need "this->" here, while GetParam comes
// from a base that does not depend on Fixture and is found without it. The tests use finished
// types and need neither.
template <class Fixture>
class InEveryLanguage : public Fixture, public testing::WithParamInterface<LanguageID> {
protected:
    /// Checks the texts in view, and takes a picture in English and in Persian.
    void Show(const std::string& name) {
        // Lets opening animations end, as a text measured in motion could be judged wrongly.
        this->game.RunFor(500ms);
        // Pictures are kept to two languages, one written from left to right and one from right to
        // left; the others are checked by their broken texts alone, with the stop's name in the
        // failure.
        if (GetParam() == LanguageID::english || GetParam() == LanguageID::persian)
            this->Look(fmt::format("manage/{}-{}", name, Data::NameOf(GetParam())));
        else
            EXPECT_THAT(this->game.BrokenTexts(), testing::IsEmpty()) << name;
    }
};

using ArmyPictures = InEveryLanguage<ArmyJourney>;
using StorePictures = InEveryLanguage<StoreJourney>;

TEST_P(ArmyPictures, OfAVeteran) {
    Play(Start::veteran, GetParam());
    server.Account().spells.resize(2);

    game.Tap("Main/Army");
    Show("army");
    game.Tap("Army/Edit");
    Show("army-edit");
    game.Tap("Army/TrainTab");
    Show("train-idle");
    // Scout is ordered twice on purpose, so the queue also has to show a repeated unit.
    for (const char* kind : {"tiny", "scout", "scout", "wingshot", "mudclad"})
        game.Tap(fmt::format("Army/Units/{}/Train", kind));
    game.RunFor(3s);
    Show("train");
    Close("Army");

    Open(BuildingID::spelllab, "spell");
    Show("spells-idle");
    for (const char* kind : {"zap", "frenzy", "rotwood"})
        game.Tap(fmt::format("Spells/{}/Brew", kind));
    game.RunFor(3s);
    Show("spells");
    Close("Spells");

    Open(BuildingID::warforge, "research");
    game.Tap("Research/tiny/Start");
    Show("research");
    Close("Research");

    Open(BuildingID::portal, "heroUpgrade");
    Show("portal");
    game.Tap("Portal/Upgrade");
    Show("portal-running");
    // The portal must be closed before it is opened again, since the emptied table is to be read
    // by a fresh opening.
    Close("Portal");

    player().initializationData->serverHeros.clear();
    Open(BuildingID::portal, "heroUpgrade");
    Show("portal-maximum");
}

TEST_P(ArmyPictures, WithoutTroopsOrHero) {
    Play(Start::veteran, GetParam());
    server.Account().units.clear();
    // Resetting the hero alone would leave the local note that it was summoned.
    server.Account().hero.reset();
    Settings::SetInt(Tutorial::Key::heroSummoned, 0);
    game.Sync();

    game.Tap("Main/Army");
    Show("army-empty");
    Close("Army");
    Open(BuildingID::portal, "heroUpgrade");
    Show("portal-summon");
}

TEST_P(StorePictures, OfTheShop) {
    Play(Start::newcomer, GetParam());
    // Set before the shop opens, together with enough gems for the shield's question to come up.
    account().First(BuildingID::commandcenter).level = 3;
    account().stock.gems = 120;
    game.Sync();

    OpenShop();
    // Only the first element spells out std::pair; the second takes its type from it.
    for (const auto& [tab, last] : {std::pair("Decorations", "decoration_8"), {"Buildings", "spelllab"}}) {
        game.Tap(fmt::format("Shop/{}Tab", tab));
        Show(fmt::format("shop-{}", tab));
        // The card is looked up after the tab was tapped, when its list is the one on display.
        UI_Shop::instanse()->SnapTo(*game.Find(fmt::format("Shop/{}", last))->Get<UI_Building>());
        Show(fmt::format("shop-{}-end", tab));
    }
    game.Tap("Shop/ResourcesTab");
    Show("shop-Resources");
    game.Tap("Shop/OffersTab");
    Show("shop-Offers");
    game.Tap("Shop/Shield_1/Buy");
    Show("shop-question");
    game.Tap("MessageBox/Cancel");

    game.Tap("Shop/BuildingsTab");
    // Starts placing the building, which leaves the shop; hence the last stop.
    game.Tap("Shop/blaster");
    Show("placing");
}

TEST_P(StorePictures, OfTheMissions) {
    Play(Start::veteran, GetParam());
    OpenMissions();
    Show("missions");
}

TEST_P(StorePictures, OfTheSettings) {
    Play(Start::newcomer, GetParam());
    game.Tap("Main/Settings");
    Show("settings");
    for (const std::string box : {"Rename", "Delete"}) {
        game.Tap("Settings/" + box);
        Show("settings-" + box);
        game.Tap("MessageBox/Cancel");
    }

    game.Tap("Settings/Edit");
    game.Fill("Settings/Email", "me@example.com");
    Show("settings-editing");
    game.Tap("Settings/Save");
    Show("settings-code");
    // Closes the box for the code, so that Save can be tapped again for the refused attempt.
    game.Tap("MessageBox/Cancel");
    // After a refusal all four buttons show at once.
    server.script().RefuseNext(RequestsID::EMAILCODE);
    game.Tap("Settings/Save");
    game.Tap("MessageBox/Confirm");
    Show("settings-refused");

    game.Tap("Settings/Privacy");
    Show("privacy");
    // A negative amount scrolls down, far enough to bring the end of the policy into view.
    game.Wheel(game.Find("PrivacyPolicy/Policy")->Get<Widget>()->screenRect().center(), -20);
    game.RunFor(500ms);
    EXPECT_THAT(game.BrokenTexts(), testing::IsEmpty()) << "the end of the policy";
    game.Tap("PrivacyPolicy/Close");

    game.Tap("Settings/Language");
    // The list of languages is waited for by one of its entries instead of for a fixed time.
    game.WaitFor("Languages/persian");
    Show("languages");
}

// Taken from the enumeration itself, so a new language is covered without a change here.
const auto languages = testing::ValuesIn(Data::valuesOf<LanguageID>);
const auto languageName = [](const auto& test) { return Data::NameOf(test.param); };
INSTANTIATE_TEST_SUITE_P(In, ArmyPictures, languages, languageName);
INSTANTIATE_TEST_SUITE_P(In, StorePictures, languages, languageName);

} // namespace
} // namespace Testing
