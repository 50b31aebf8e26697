/*
 * Recovers an old account by mail from a game that has just begun as a newcomer. OpenForm creates
 * the veteran's account, starts the newcomer and stops scaled time, so that loading cannot
 * overtake the form; a test that wants to get into the game has to set the scale back to 1.
 */
#include "app/StartLoading.h"
#include "journeys/harness/Journey.h"

namespace Testing {
namespace {

using testing::HasSubstr;

class RecoveryJourney : public Journey {
protected:
    void OpenForm(LanguageID language = LanguageID::english) {
        // The address has to be set before Prepare, while the veteran's is still the current
        // account. Its id is kept to tell later whose account was opened.
        oldAccount = server.CreateAccount(Start::veteran, "Ann").accountID;
        server.Account().email = "ann@example.org";
        Prepare(Start::newcomer, language);
        game.WaitFor("Start/Progress");
        // The game is already on its way; its bar runs on scaled time.
        Time::SetScale(0);
        StartLoading::instanse()->RecoveryPanel();
        Look(language == LanguageID::english ? "core/account" : "core/account-persian");
        game.Tap("Account/Recover");
    }

    void Enter(const std::string& field, const std::string& text) {
        game.Fill("Account/" + field, text);
        game.Tap("Account/Confirm");
    }

    int64_t oldAccount = 0;
};

TEST_F(RecoveryJourney, ACodeFromTheMailOpensTheOldAccount) {
    OpenForm();
    Enter("Email", "ann@");
    EXPECT_EQ(game.Text("Account/Status"), "Email is not valid.");
    EXPECT_EQ(Sent(RequestsID::SENDCODE), 0);
    Enter("Email", "bob@example.org");
    EXPECT_EQ(game.Text("Account/Status"), "Failed to send the code.");
    // The spaces around the address must be trimmed, not refused.
    Enter("Email", " ann@example.org ");
    EXPECT_THAT(game.Text("Account/Status"), HasSubstr("enter the code"));

    // A wrong code leaves the form open, so the right one can follow.
    Enter("Code", "wrong");
    Look("core/recovery-code");
    Enter("Code", server.mails().at(0).code);
    Time::SetScale(1);
    game.WaitUntilLoaded();
    EXPECT_EQ(player().data->id, oldAccount);
}

TEST_F(RecoveryJourney, CancelStepsBackAndAnExpiredCodeLeavesOnlyCancel) {
    OpenForm(LanguageID::persian);
    Enter("Email", "ann@example.org");
    game.Tap("Account/Cancel");
    EXPECT_EQ(game.Text("Account/Email"), "");
    Look("core/recovery-email-persian");

    Enter("Email", "ann@example.org");
    // The code runs out between 298 and 300 seconds. The scale is still 0 here, so the countdown
    // must run on unscaled time.
    game.Step(298s);
    EXPECT_NE(game.Text("Account/Status"), "Time expired.");
    game.Step(2s);
    EXPECT_EQ(game.Text("Account/Status"), "Time expired.");
    EXPECT_FALSE(Usable("Account/Confirm"));
    game.Tap("Account/Cancel");
    EXPECT_TRUE(game.Shown("Account/Recover"));
}

} // namespace
} // namespace Testing
