/*
 * Walks a veteran account through the army, spell, research and portal screens, once each in
 * English, Persian and German, with a picture at each stop. Work is ordered on a screen before its
 * busy picture is taken, so long texts are seen next to running timers.
 */
#include "journeys/manage/ArmyJourney.h"

namespace Testing {
namespace {

class ArmyPictures : public ArmyJourney, public testing::WithParamInterface<LanguageID> {
protected:
    void Show(const std::string& name) {
        game.RunFor(300ms);
        // The language is part of the name, so the three runs do not overwrite each other's
        // pictures.
        Look(fmt::format("manage/{}-{}", name, Data::NameOf(GetParam())));
    }
};

TEST_P(ArmyPictures, FitTheirTexts) {
    Play(Start::veteran, GetParam());
    // Leaves exactly two spells, whatever number the account began with.
    server.Account().spells.resize(2);

    game.Tap("Main/Army");
    Show("army");
    game.Tap("Army/Edit");
    Show("army-edit");
    game.Tap("Army/TrainTab");
    Show("train-idle");
    for (const char* kind : {"tiny", "scout", "scout", "wingshot", "mudclad"})
        game.Tap(fmt::format("Army/Units/{}/Train", kind));
    game.RunFor(3s);
    Show("train");
    Close("Army");

    Open(BuildingID::spelllab, "spell");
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
}

INSTANTIATE_TEST_SUITE_P(In, ArmyPictures,
                         testing::Values(LanguageID::english, LanguageID::persian, LanguageID::german),
                         [](const auto& test) { return Data::NameOf(test.param); });

} // namespace
} // namespace Testing
