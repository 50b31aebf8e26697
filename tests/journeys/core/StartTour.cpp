/*
 * Walks through the start scene, the language chooser and the boxes that end a session, showing
 * each stop once per language. Server accounts and connections are arranged first, then the
 * interface is tapped or opened directly until the wanted panel is up.
 */
#include "app/StartLoading.h"
#include "game/common/AccountBoxes.h"
#include "game/common/LanguageSwitch.h"
#include "journeys/harness/Tour.h"
#include "net/BarePeer.h"

namespace Testing {
namespace {

using StartTour = Tour<Journey>;

TEST_P(StartTour, ThroughTheStartScene) {
    server.CreateAccount(Start::veteran, "Ann");
    // Set while this account is the latest one, before the newcomer below joins it. Recovery by
    // this address then has an account to find.
    server.Account().email = "ann@example.org";
    BarePeer absent;
    absent.StopListening();
    Prepare(Start::newcomer, language());
    game.ConnectTo(absent.port());
    game.WaitFor("MessageBox/Notice");
    Show("core/tour/no-server");

    game.ConnectTo(server.port());
    game.Tap("MessageBox/Confirm");
    game.WaitFor("Start/Progress");
    // The game is already on its way; its bar runs on scaled time.
    Time::SetScale(0);
    Show("core/tour/start");
    StartLoading::instanse()->RecoveryPanel();
    Show("core/tour/account");
    game.Tap("Account/Recover");
    game.Fill("Account/Email", "ann@example.org");
    game.Tap("Account/Confirm");
    game.WaitFor("Account/Code");
    Show("core/tour/code");
    // The first tap leaves the code step and the second the recovery form, which uncovers the
    // button for a new account.
    game.Tap("Account/Cancel");
    game.Tap("Account/Cancel");
    game.Tap("Account/Create");
    Show("core/tour/new-account");
    game.Find("Account")->Find("Terms")->SetActive(true);
    Show("core/tour/terms");
}

TEST_P(StartTour, ThroughTheChooserAndTheFinalBoxes) {
    Play(Start::newcomer, language());
    LanguageSwitch::instanse()->Open();
    Show("core/tour/languages");
    // The button of the current language cannot be used, so the German tour has to pick another.
    game.Tap(language() == LanguageID::german ? "Languages/russian" : "Languages/german");
    game.WaitFor("MessageBox/Question");
    Show("core/tour/change-language");

    const std::pair<std::string, void (*)()> boxes[] = {{"refused", AccountBoxes::ShowRefusal},
                                                        {"expired", AccountBoxes::ShowExpiredVersion},
                                                        {"banned", AccountBoxes::ShowBan},
                                                        {"disconnected", AccountBoxes::ShowDisconnection}};
    for (const auto& [name, open] : boxes) {
        // A box of this kind can hold its place against later ones, so each gets a fresh run.
        game.Restart();
        open();
        Show("core/tour/" + name);
    }
}

IN_EVERY_LANGUAGE(StartTour);

} // namespace
} // namespace Testing
