/*
 * Drives the settings screen through a running game and compares what it shows with what the
 * scripted server holds or has been sent. A test starts the game with Play, opens the screen from
 * the main menu and then acts on widgets by path. Most of the dialogue runs through one message
 * box, which asks for a new name or a code and also carries the notices. Answers take game time,
 * so the helpers that send something let the game run on before the test reads a result.
 */
#include "engine/text/TextLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widgets.h"
#include "game/common/SoundManager.h"
#include "journeys/manage/StoreJourney.h"
#include "platform/Credentials.h"

namespace Testing {
namespace {

class SettingsJourney : public StoreJourney {
protected:
    void OpenSettings() {
        game.Tap("Main/Settings");
        Settle();
    }

    void Enter(const std::string& text) {
        game.Fill("MessageBox/Input", text);
        game.Tap("MessageBox/Confirm");
        Settle();
    }

    // Reads the message first, because the tap on Confirm answers the box. There is no wait
    // afterwards, so the caller's next step follows at once.
    void ExpectNotice(const std::string& message) {
        EXPECT_EQ(game.Text("MessageBox/Message"), message);
        game.Tap("MessageBox/Confirm");
    }

    void SaveEmail(const std::string& address) {
        game.Fill("Settings/Email", address);
        game.Tap("Settings/Save");
        Settle();
    }
};

TEST_F(SettingsJourney, TheVolumesOutliveARestart) {
    Play(Start::newcomer);
    OpenSettings();
    const Rect music = game.Find("Settings/Music")->Get<Widget>()->screenRect();
    // Dragging to x = 0, the screen's left edge, pulls the slider to its lowest value whatever its
    // position in the layout.
    game.Drag(music.center(), {0, music.center().y});
    game.Tap("Settings/Sound");

    game.Restart();
    OpenSettings();
    // The scale is not linear: slider value 0 gives -80, while a value of about 0.5 already gives
    // about -10.
    EXPECT_EQ(SoundManager::musicVolume(), -80);
    EXPECT_NEAR(SoundManager::soundSfxVolume(), -10, 0.2);
    EXPECT_EQ(game.Find("Settings/Music")->Get<Slider>()->value(), 0);
    EXPECT_NEAR(game.Find("Settings/Sound")->Get<Slider>()->value(), 0.5, 0.01);
}

TEST_F(SettingsJourney, RenamesOnlyToAValidName) {
    Play(Start::newcomer);
    OpenSettings();
    const auto rename = [&](const std::string& name) {
        game.Tap("Settings/Rename");
        Enter(name);
    };
    // One character over the limit of 20. Neither this name nor the blank one may reach the
    // server, hence the count of 0 below.
    rename(std::string(21, 'a'));
    ExpectNotice("Name length is longer that 20 characters.");
    rename("   ");
    ExpectNotice("Name is not valid.");
    EXPECT_EQ(Sent(RequestsID::RENAME), 0);

    server.script().RefuseNext(RequestsID::RENAME);
    rename("Refused");
    EXPECT_EQ(game.Text("Settings/Name"), "Newbie");

    // This is exactly 20 characters but 24 bytes in UTF-8, and 22 characters with the spaces added
    // below. It passes only if the name is trimmed first and then measured in characters.
    const std::string twenty = "Ælfþryð of the Nörth";
    rename(" " + twenty + " ");
    EXPECT_EQ(account().name, twenty);
    EXPECT_EQ(game.Text("Settings/Name"), twenty);
}

TEST_F(SettingsJourney, LinksAnAddressByItsCode) {
    server.CreateAccount(Start::newcomer, "Other");
    // Set before Play, so the address belongs to the account just created. Once Play has run,
    // account() is the player's own, whose email is still empty further down.
    account().email = "taken@example.com";
    Play(Start::newcomer);
    OpenSettings();
    game.Tap("Settings/Edit");
    EXPECT_FALSE(game.Shown("Settings/Delete"));
    SaveEmail(" ");
    EXPECT_EQ(Sent(RequestsID::EMAILCODE), 0);

    SaveEmail("taken@example.com");
    ExpectNotice("Email is in sync with another account.");

    SaveEmail(" me@example.com ");
    // A blank code sends nothing and leaves the box open, which is why the next Enter can fill it
    // without another Save.
    Enter(" ");
    EXPECT_EQ(Sent(RequestsID::EMAILCONFIRM), 0);
    Enter("wrong");
    ExpectNotice("Code is not valid.");
    EXPECT_EQ(account().email, "");

    game.Tap("Settings/Save");
    Settle();
    // A tap beside the box dismisses it. The edit must stay open with its address, since the next
    // Save is tapped without filling the field again.
    game.TapAt({20, 360});
    EXPECT_FALSE(game.Shown("MessageBox/Input"));
    EXPECT_TRUE(Usable("Settings/Save") && Usable("Settings/Cancel")) << "a box that is dismissed is cancelled";

    game.Tap("Settings/Save");
    Settle();
    Enter(server.mails().back().code);
    EXPECT_EQ(account().email, "me@example.com");
    EXPECT_FALSE(game.Shown("Settings/Save"));

    game.Tap("Settings/Edit");
    game.Fill("Settings/Email", "slip");
    game.Tap("Settings/Cancel");
    EXPECT_EQ(game.Text("Settings/Email"), "me@example.com");
}

TEST_F(SettingsJourney, ThePolicyIsShapedBeforeItOpens) {
    Play(Start::newcomer);
    OpenSettings();
    // Composing before both readings puts any pending layout of the settings screen into the first
    // count, so a difference could come only from opening the policy.
    Runtime::current().Compose();
    const int64_t layouts = TextLayout::count();
    game.Tap("Settings/Privacy");
    Settle();
    Runtime::current().Compose();
    EXPECT_TRUE(game.Shown("PrivacyPolicy/Policy"));
    EXPECT_EQ(TextLayout::count(), layouts);
}

TEST_F(SettingsJourney, AReplayThatArrivesLateClosesThePolicyAndLeavesItsButtonsWithinReach) {
    Play(Start::veteran);
    // The one-second delay leaves time to close the reports and open the policy before the replay
    // arrives.
    server.script().DelayNext(RequestsID::BATTLEREPORT, 1s);
    game.Tap("Main/Reports");
    game.WaitFor("Reports/Report");
    game.Tap("Reports/Report/Play");
    game.Tap("Reports/Close");
    OpenSettings();
    game.Tap("Settings/Privacy");
    game.WaitFor("Scout/Replay");
    Settle();
    EXPECT_FALSE(game.Shown("PrivacyPolicy/Policy"));
    EXPECT_FALSE(game.Shown("Settings/Privacy"));

    game.Tap("Scout/Play");
    game.RunFor(1s);
    game.Tap("Scout/Pause");
    game.Tap("Scout/Back");
    game.WaitFor("Main/Settings");
    OpenSettings();
    game.Tap("Settings/Privacy");
    Settle();
    game.Tap("PrivacyPolicy/Close");
    Settle();
    EXPECT_FALSE(game.Shown("PrivacyPolicy/Policy"));
}

TEST_F(SettingsJourney, DeletingTheAccountStartsAfresh) {
    Play(Start::veteran);
    const int64_t deleted = account().id;
    const auto password = Platform::Credentials::Get(Player::password_key);
    OpenSettings();
    game.Tap("Settings/Delete");
    game.Tap("MessageBox/Cancel");
    EXPECT_EQ(Sent(RequestsID::DELETEACCOUNT), 0);

    // Must come before the deletion, as it decides what the account created afterwards starts
    // with.
    server.SetStart(Start::newcomer);
    game.Tap("Settings/Delete");
    game.Tap("MessageBox/Confirm");
    // The first AUTH came from Play, so the second marks the login that follows the deletion.
    game.RunUntil([&] { return Sent(RequestsID::AUTH) == 2; });
    game.WaitUntilLoaded();
    EXPECT_FALSE(server.world().accounts.all().contains(deleted));
    EXPECT_NE(player().data->id, deleted);
    EXPECT_NE(Platform::Credentials::Get(Player::password_key), password);
    EXPECT_FALSE(Settings::HasKey("TutorialCompleted"));
}

} // namespace
} // namespace Testing
